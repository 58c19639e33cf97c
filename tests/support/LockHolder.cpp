/*
 * Forks a child that opens the file, tries a non-blocking exclusive flock, sends 'y' or 'n' over a
 * pipe and pauses until killed; the parent waits for that byte before returning.
 */
#include "support/LockHolder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>

namespace testing_support {

LockHolder::LockHolder(const QString& path) {
  int ready[2];
  // Without the pipe no child is made and Holds stays false.
  if (::pipe(ready) != 0) return;
  const QByteArray name = QFile::encodeName(path);
  child_ = ::fork();
  if (child_ == 0) {
    // Only calls that are safe in the child of a program with threads.
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    const char taken = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
    (void)!::write(ready[1], &taken, 1);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char taken = 'n';
  // A failed fork or a missing byte also leaves Holds false.
  holds_ = child_ > 0 && ::read(ready[0], &taken, 1) == 1 && taken == 'y';
  ::close(ready[0]);
}

LockHolder::~LockHolder() { Kill(); }

void LockHolder::Kill() {
  if (child_ <= 0) return;
  ::kill(child_, SIGKILL);
  int status = 0;
  ::waitpid(child_, &status, 0);
  child_ = -1;
  holds_ = false;
}

}  // namespace testing_support
