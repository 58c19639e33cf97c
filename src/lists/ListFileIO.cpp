#include "lists/ListFileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/VbError.h"

namespace lists {
namespace {

[[noreturn]] void Fail(bool permission, const QString& why, const QString& path) {
  const int number = permission ? platform::vbErrPermissionDenied
                     : !QFileInfo(QFileInfo(path).absolutePath()).isDir() ? platform::vbErrPathNotFound
                                                                           : platform::vbErrPathFileAccess;
  throw platform::VbError(number, why + QStringLiteral(": ") + path);
}

}  // namespace

QByteArray ReadWholeFile(const QString& path) {
  // Opened without waiting, and read only when it is a regular file: a FIFO
  // in a list's place would hold the window until something wrote to it,
  // and a device might never end.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) Fail(errno == EACCES || errno == EPERM, qt_error_string(errno), path);
  QFile file;
  file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) Fail(false, QStringLiteral("Not a regular file"), path);
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) Fail(file.error() == QFileDevice::PermissionsError, file.errorString(), path);
  return bytes;
}

bool NothingAt(const QString& path) { return !QFileInfo::exists(path); }

void MakeFolder(const QString& folder) {
  if (!QDir().mkpath(folder))
    throw platform::VbError(platform::vbErrPathNotFound, QStringLiteral("Path not found: ") + folder);
}

}  // namespace lists
