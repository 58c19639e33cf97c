// Folder paths and file names. Paths use "/" and a root of "/".
#pragma once
#include <QString>

namespace frame {

// The folder that holds `path`: the text before its last "/"; the root "/"
// when that is empty. A path ending in "/" loses only that "/". A path
// without any "/" is reported (error convention) and gives "".
QString UpOneDir(const QString& path);

// Removes the 29 punctuation characters ' ; : " , < > ? / [ ] { } \ | + = ) (
// * & ^ % $ # @ ! ~ ` from `text`, stores the result back and returns it.
// Nothing is trimmed.
QString ValidateForFilename(QString& text);

// Whether `name` can be made one folder of its own: not empty, not "." or
// "..", with no "/", "\\" or control character (a profile name becomes the
// profile's folder this way).
bool IsPlainFolderName(const QString& name);

// Whether the folder `path` is `folder` itself or lies inside it, compared
// as whole paths without regard to case, as the lists compare song paths:
// /x/Music Downloads is not inside /x/Music, and /x/Music/ is /x/Music.
// Only the texts are compared (".." and doubled "/" made plain); nothing is
// looked up on the disk.
bool IsSameOrInside(const QString& path, const QString& folder);

// Whether `drive` (a mount point or any folder) can be made the current
// folder; it stays the current folder when it could.
bool Validate_Drive(const QString& drive);

}  // namespace frame

namespace modAutoSizeListView {

// Removes \ / : * ? " < > | and the control characters from `name`, trims the
// spaces at both ends, stores the result back and returns it. A result made
// only of dots becomes "" (it would name the folder itself or its parent).
QString CleanFileName(QString& name);

}  // namespace modAutoSizeListView
