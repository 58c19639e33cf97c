/*
 * Reads the move folder setting and the profile's watch folder list, and tests whether a path lies
 * inside one of those folders by comparing the cleaned path's prefix.
 */
#include "player/organiser/MovePlaces.h"

#include <QDir>
#include <algorithm>

#include "frame/startup/StartupVariables.h"
#include "lists/FolderListFile.h"

namespace player::organiser {

std::optional<QString> MoveRoot() {
  const QString root = modVariables::sOrganizePath;
  if (!QDir::isAbsolutePath(root) || root.contains(QLatin1Char('\\'))) return std::nullopt;
  return root;
}

QStringList WatchFolders() {
  QStringList folders;
  for (const lists::FolderRecord& folder : lists::ReadFolderList(lists::WatchFoldersListFile()).records) {
    const QString root = QDir::cleanPath(folder.Path);
    // The trailing "/" makes the prefix test stop at a whole folder name, so "/music/a/" does not
    // match "/music/ab/x".
    if (QDir::isAbsolutePath(root)) folders << (root.endsWith(u'/') ? root : root + u'/');
  }
  return folders;
}

bool InWatchFolder(const QStringList& folders, const QString& path) {
  const QString clean = QDir::cleanPath(path);
  return std::any_of(folders.begin(), folders.end(), [&](const QString& folder) { return clean.startsWith(folder); });
}

}  // namespace player::organiser
