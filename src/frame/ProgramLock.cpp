#include "frame/ProgramLock.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace frame {
namespace {

// Opens the lock file without ever waiting: a FIFO put at its name would
// otherwise hold the program before its first window. The lock is the
// kernel's alone, so neither what the file holds (nothing, after a power
// cut) nor what stands at the name matters: a read-only file or a folder
// there is opened for reading, which is all a local lock needs; writing is
// asked first, as a lock on a network file system needs it.
int OpenLockFile(const QString& lockFile, bool create) {
  const QByteArray path = QFile::encodeName(lockFile);
  const int flags = O_NONBLOCK | O_CLOEXEC;
  int fd = create ? ::open(path.constData(), O_RDWR | O_CREAT | flags, 0644) : -1;
  if (fd < 0) fd = ::open(path.constData(), O_RDONLY | flags);
  return fd;
}

}  // namespace

ProgramLock::~ProgramLock() { Release(); }

bool ProgramLock::Take(const QString& lockFile) {
  Release();
  // The file is never removed: a holder that removed it would let a second
  // program lock a new file of the same name while a waiter still held the old.
  const int fd = OpenLockFile(lockFile, true);
  if (fd < 0) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    ::close(fd);
    errno = why;
    return false;
  }
  fd_ = fd;
  return true;
}

void ProgramLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

bool ProgramLock::IsHeld(const QString& lockFile) {
  const int fd = OpenLockFile(lockFile, false);
  if (fd < 0) return false;  // never made: no program ever held it
  const bool free = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
  const bool held = !free && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

QString ProgramLockFile(const QString& profileFolder, const QString& program) {
  return profileFolder + program + QStringLiteral(".lock");
}

}  // namespace frame
