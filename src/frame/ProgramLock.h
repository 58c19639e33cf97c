// A program's claim: an exclusive lock on a file ("velmora-qx.lock",
// "trawlex-svc.lock"), held while the object lives. The kernel drops it when
// its holder ends, a crash included, so a lock never outlives its program,
// and nothing left in the file or at its name (a FIFO, a folder) stands for
// a holder. The player holds one in the config folder, so that a user runs
// one player, and one in the profile folder, so that its companions can tell
// when it is gone; each companion holds one so that no second copy serves
// the same profile.
#pragma once
#include <QString>

namespace frame {

class ProgramLock {
 public:
  ProgramLock() = default;
  ~ProgramLock();
  ProgramLock(const ProgramLock&) = delete;
  ProgramLock& operator=(const ProgramLock&) = delete;

  // Takes the lock of `lockFile` without waiting; false when another program
  // (or another ProgramLock of this one) holds it, errno EWOULDBLOCK then,
  // or when the file cannot be made, errno saying why.
  bool Take(const QString& lockFile);
  bool Held() const { return fd_ >= 0; }
  void Release();

  // Whether some program holds the lock of `lockFile` now.
  static bool IsHeld(const QString& lockFile);

 private:
  int fd_ = -1;
};

// The lock file of `program` in the profile folder `profileFolder` (ending in "/").
QString ProgramLockFile(const QString& profileFolder, const QString& program);

}  // namespace frame
