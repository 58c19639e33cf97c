// Another running program holding the lock of a file (see
// frame::ProgramLock): a child process that takes the lock and waits until
// it is killed, as a program ended by kill -9 or a crash is.
#pragma once
#include <QString>
#include <sys/types.h>

namespace testing_support {

class LockHolder {
 public:
  // Returns once the child holds the lock of `path`; Holds() says whether it
  // could take it.
  explicit LockHolder(const QString& path);
  ~LockHolder();
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  bool Holds() const { return holds_; }
  // Ends the child with SIGKILL: no code of its own runs, the kernel drops
  // its lock.
  void Kill();

 private:
  pid_t child_ = -1;
  bool holds_ = false;
};

}  // namespace testing_support
