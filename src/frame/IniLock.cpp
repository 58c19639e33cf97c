#include "frame/IniLock.h"

#include <QElapsedTimer>
#include <QFile>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace frame {
namespace {

// Whether `fd` is the file now at `path`: a holder removes the lock file
// before it lets go, so a waiter may find itself holding the lock of a file
// no longer there, which locks out no one.
bool isFileAt(int fd, const QByteArray& path) {
  struct stat held {}, named {};
  return ::fstat(fd, &held) == 0 && ::stat(path.constData(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

}  // namespace

IniLock::~IniLock() { release(); }

bool IniLock::acquire(const QString& lockPath, int waitMs, QString* why) {
  release();
  const QByteArray path = QFile::encodeName(lockPath);
  const auto held = [&] {
    *why = QStringLiteral("its lock is held by another program");
    return false;
  };
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
      *why = QStringLiteral("its lock file cannot be made: ") + QString::fromLocal8Bit(std::strerror(errno));
      return false;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK && errno != EINTR) {
        *why = QStringLiteral("its lock cannot be taken: ") + QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return false;
      }
      if (waited.elapsed() >= waitMs) {
        ::close(fd);
        return held();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (isFileAt(fd, path)) {
      path_ = lockPath;
      fd_ = fd;
      return true;
    }
    ::close(fd);
    if (waited.elapsed() >= waitMs) return held();
  }
}

void IniLock::release() {
  if (fd_ < 0) return;
  // Removed while still held: a waiter that then gets this file's lock sees
  // it is gone and takes the lock of the next file instead.
  ::unlink(QFile::encodeName(path_).constData());
  ::close(fd_);
  fd_ = -1;
}

}  // namespace frame
