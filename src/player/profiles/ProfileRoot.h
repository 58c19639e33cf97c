// The profile root: the folder that holds one folder per location profile
// and the profile list. A root is usable when it is a folder that exists and
// can be written (there are no drive letters here whose readiness to test).
#pragma once
#include <QString>
#include <optional>

namespace profiles {

// The stored root `text` made usable: ending in "/", or nothing when it is
// too short (under 3 characters), "N/A", or not an existing, writable folder.
std::optional<QString> UsableRoot(const QString& text);

// Whether `folder` exists and a file can be created in it: a backup target
// must be able to take the files.
bool IsDriveReady(const QString& folder);

// The folder of the profile `name` under `root` (ending in "/"), without a
// final "/": only a name that is one plain folder name lies under the root;
// any other (a path, "..", "", control characters) gives nothing.
std::optional<QString> ProfileFolder(const QString& root, const QString& name);

}  // namespace profiles
