// Where the organiser takes songs from and puts them: only songs inside a
// watch folder move, and only into the move folder. A move cut short is
// finished at the next start under the same two conditions (MoveReplay.h).
#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace player::organiser {

// The move folder (AUTOORGANIZEMOVEPATH), or nothing while it is not set to
// a folder of this machine (the start-up's marker "C:\CONFIGURE THIS"
// included): the songs would otherwise land in a folder of that name in the
// working folder.
std::optional<QString> MoveRoot();

// The profile's watch folders, each ending in "/".
QStringList WatchFolders();

// Whether `path` lies inside one of `folders` (WatchFolders).
bool InWatchFolder(const QStringList& folders, const QString& path);

}  // namespace player::organiser
