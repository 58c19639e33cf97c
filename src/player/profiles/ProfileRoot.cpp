/*
 * Tests folders for use as a profile root, as a backup target and as one profile's folder.
 * IsDriveReady proves that a folder is writable by creating a probe file, which QTemporaryFile
 * removes when it goes out of scope.
 */
#include "player/profiles/ProfileRoot.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include "frame/PathNames.h"

namespace profiles {

std::optional<QString> UsableRoot(const QString& text) {
  if (text.size() < 3 || text == QLatin1String("N/A")) return std::nullopt;
  const QFileInfo info(text);
  if (!info.isDir() || !info.isWritable()) return std::nullopt;
  return text.endsWith('/') ? text : text + '/';
}

bool IsDriveReady(const QString& folder) {
  if (!QFileInfo(folder).isDir()) return false;
  QTemporaryFile probe(folder + QStringLiteral("/.velmora-probe-XXXXXX"));
  return probe.open();
}

std::optional<QString> ProfileFolder(const QString& root, const QString& name) {
  if (!frame::IsPlainFolderName(name)) return std::nullopt;
  // Joining adds a '/' only when the root lacks one.
  return (root.endsWith('/') ? root : root + '/') + name;
}

}  // namespace profiles
