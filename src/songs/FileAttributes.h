// File attributes as the tag classes keep them: letters "R", "H", "S", "A"
// or "Normal". On this platform only read-only exists; it is the owner's
// missing write permission.
#pragma once
#include <QString>

namespace songs {

// "R" for a read-only file, "Normal" otherwise; "-1" when the file does not exist.
QString GetFileAttributes(const QString& path);

// "Normal" (any case) makes the file writable; a text holding "R" makes it
// read-only, one holding "r" keeps its read-only state, any other text makes
// it writable. Nothing happens when the file does not exist.
void SetFileAttributes(const QString& path, const QString& attributes);

}  // namespace songs
