// INI access: the only way any program touches an INI file. Each call reads
// or rewrites the named file on its own, so a value written by one program
// is seen by the next read of another (the refresh status file).
#pragma once
#include <QString>
#include <functional>
#include <optional>

namespace modINIMod {

// The value, or `defaultValue` without its trailing blanks when the file,
// section or key is missing; a key present with an empty value gives "". A
// value in double quotes comes back without them. Values come back cut to
// 2047 characters. Section and key names match whatever their letter case.
// Only a regular file of at most 1 MB is read: another (a FIFO, a device, a
// huge file) gives the default, and an event says why.
QString ReadINI(const QString& section, const QString& key, const QString& defaultValue, const QString& file);

// Writes the value in place (other lines stay as they are), creating the
// file, section and key as needed. CR and LF in the value become spaces, so
// no value can add a key or a section. True when the file holds the value.
// A missing folder: nothing is written. A file that exists but cannot be
// read is never rewritten; a lock that cannot be had (another program's
// rewrite hangs) or a failed write keeps the file as it was; these are
// logged as events.
bool WriteINI(const QString& section, const QString& key, const QString& value, const QString& file);

// A read-modify-write of one value under the file's lock, so that no other
// program's write can fall between the read and the write: `change` gets
// the value as ReadINI with `defaultValue` gives it and returns the value
// to write, or nothing to leave the file as it is. True when the file holds
// the returned value (or nothing was to be written); fails as WriteINI does.
bool UpdateINI(const QString& section, const QString& key, const QString& defaultValue, const QString& file,
               const std::function<std::optional<QString>(const QString& value)>& change);

// Removes the section, its heading line and all its keys; true when the
// file no longer has it. Fails as WriteINI does.
bool DeleteINISection(const QString& section, const QString& file);

}  // namespace modINIMod
