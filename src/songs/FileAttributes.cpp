/*
 * Maps the tag classes' attribute letters onto write permissions: reading reports "R" when the
 * owner may not write, and writing either clears every write bit or adds the owner's and user's
 * write bits.
 */
#include "songs/FileAttributes.h"

#include <QFile>
#include <QFileInfo>

namespace songs {
namespace {

constexpr QFileDevice::Permissions kWrite = QFileDevice::WriteOwner | QFileDevice::WriteUser;

bool readOnly(const QString& path) { return !(QFile::permissions(path) & QFileDevice::WriteOwner); }

}  // namespace

QString GetFileAttributes(const QString& path) {
  if (!QFileInfo::exists(path)) return QStringLiteral("-1");
  return readOnly(path) ? QStringLiteral("R") : QStringLiteral("Normal");
}

void SetFileAttributes(const QString& path, const QString& attributes) {
  if (!QFileInfo::exists(path)) return;
  bool makeReadOnly = false;
  // Any casing of "Normal" skips this and makes the file writable; "r" only keeps an existing
  // read-only state, so "r" on a writable file leaves it writable.
  if (attributes.toUpper() != QStringLiteral("NORMAL"))
    makeReadOnly = attributes.contains(QChar('R')) || (attributes.contains(QChar('r')) && readOnly(path));
  const QFileDevice::Permissions now = QFile::permissions(path);
  QFile::setPermissions(path, makeReadOnly ? now & ~(kWrite | QFileDevice::WriteGroup | QFileDevice::WriteOther)
                                           : now | kWrite);
}

}  // namespace songs
