#include "lists/ListFileIO.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

void MakeFolder(const QString& folder) {
  if (!QDir().mkpath(folder))
    throw platform::VbError(platform::vbErrPathNotFound, QStringLiteral("Path not found: ") + folder);
}

}  // namespace lists
