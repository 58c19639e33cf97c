#include "platform/RegularFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool OpenRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode) {
  const int access = mode & QIODevice::Append ? O_WRONLY | O_APPEND | O_CREAT
                     : mode & QIODevice::WriteOnly ? O_RDWR
                                                   : O_RDONLY;
  const int fd = ::open(QFile::encodeName(path).constData(), access | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  // Reads of a regular file never wait; without the flag the file is as a
  // plain open would have left it.
  if (!regular || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 ||
      !file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
    const int why = regular ? errno : EINVAL;
    ::close(fd);
    errno = why;
    return false;
  }
  return true;
}

}  // namespace platform
