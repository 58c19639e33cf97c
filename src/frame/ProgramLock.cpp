#include "frame/ProgramLock.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace frame {
namespace {

int OpenLockFile(const QString& lockFile, int flags) {
  return ::open(QFile::encodeName(lockFile).constData(), flags | O_CLOEXEC, 0644);
}

}  // namespace

ProgramLock::~ProgramLock() { Release(); }

bool ProgramLock::Take(const QString& lockFile) {
  Release();
  // The file is never removed: a holder that removed it would let a second
  // program lock a new file of the same name while a waiter still held the old.
  const int fd = OpenLockFile(lockFile, O_RDWR | O_CREAT);
  if (fd < 0) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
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
  const int fd = OpenLockFile(lockFile, O_RDONLY);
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
