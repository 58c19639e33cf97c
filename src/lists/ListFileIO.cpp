#include "lists/ListFileIO.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/VbError.h"

namespace lists {
namespace {

[[noreturn]] void Fail(const QFileDevice& file, const QString& path) {
  const int number = file.error() == QFileDevice::PermissionsError ? platform::vbErrPermissionDenied
                     : !QFileInfo(QFileInfo(path).absolutePath()).isDir() ? platform::vbErrPathNotFound
                                                                           : platform::vbErrPathFileAccess;
  throw platform::VbError(number, file.errorString() + QStringLiteral(": ") + path);
}

}  // namespace

QByteArray ReadWholeFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail(file, path);
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) Fail(file, path);
  return bytes;
}

void ReplaceFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // A read-only file stays as it is: the rename would otherwise replace it.
  // Its permission bits decide, not access(), which lets root write anything.
  const QFileInfo old(path);
  if (old.exists() && !(old.permissions() & QFileDevice::WriteOwner))
    throw platform::VbError(platform::vbErrPermissionDenied, QStringLiteral("Permission denied: ") + path);
  if (!file.open(QIODevice::WriteOnly)) Fail(file, path);
  if (file.write(bytes) != bytes.size()) Fail(file, path);
  if (!file.commit()) Fail(file, path);
}

}  // namespace lists
