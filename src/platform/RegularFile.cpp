/*
 * Opens paths non-blocking, so a FIFO or device cannot stall the open, and keeps the descriptor
 * only when fstat shows a regular file. OpenRegularFile turns a QIODevice mode into open flags,
 * clears the non-blocking flag and hands the descriptor to QFile.
 */
#include "platform/RegularFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

int OpenRegularDescriptor(const QString& path, int access, qint64& size) {
  const int fd = ::open(QFile::encodeName(path).constData(), access | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  struct stat info {};
  const bool statted = ::fstat(fd, &info) == 0;
  if (!statted || !S_ISREG(info.st_mode)) {
    // close may change errno, so the cause is saved first: fstat's own error, or EINVAL for a file
    // that is not regular.
    const int why = statted ? EINVAL : errno;
    ::close(fd);
    errno = why;
    return -1;
  }
  size = info.st_size;
  return fd;
}

bool OpenRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode) {
  // Append wins over WriteOnly and is the only mode that creates a missing file; any other write
  // mode opens O_RDWR.
  const int access = mode & QIODevice::Append ? O_WRONLY | O_APPEND | O_CREAT
                     : mode & QIODevice::WriteOnly ? O_RDWR
                                                   : O_RDONLY;
  qint64 size = 0;
  const int fd = OpenRegularDescriptor(path, access, size);
  if (fd < 0) return false;
  // Reads of a regular file never wait; without the flag the file is as a
  // plain open would have left it.
  if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 ||
      !file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
    const int why = errno;
    ::close(fd);
    errno = why;
    return false;
  }
  return true;
}

}  // namespace platform
