// The profile list file "profiles.vlm" directly in the profile root: one
// record a profile, top row of the profile window first, three values each
// in double quotes joined by commas and ending in CR LF:
//
//   "Club Friday","12/14/2026","3/2/2026"
//
// name (the profile's folder in the root), last used ("N/A" when never
// loaded), created. The organiser's re-linking reads the names too.
#pragma once
#include <QString>
#include <vector>

namespace profiles {

struct ProfileRecord {
  QString Name;
  QString LastUsed;
  QString Created;
  bool operator==(const ProfileRecord&) const = default;
};

// The list file of `root` (which ends in "/").
QString ProfileListFile(const QString& root);

// Reads the records of `path`. A comma and a line end both end a value; the
// enclosing double quotes are removed, so a name holding a comma reads back
// whole. A record cut short keeps its missing values empty. A file that
// cannot be read throws platform::VbError.
std::vector<ProfileRecord> ReadProfileList(const QString& path);

// Replaces the file at `path` with `records`: the old file stays whole when
// the write fails (platform::VbError is thrown).
void WriteProfileList(const QString& path, const std::vector<ProfileRecord>& records);

}  // namespace profiles
