// The lock a rewrite of a shared INI file holds: an exclusive flock on
// "<file>.lock", which every program that rewrites the file takes first.
// The kernel drops the lock when its holder ends, so a crashed program
// leaves no lock behind; the lock file itself is removed by the holder
// before it lets go.
#pragma once
#include <QString>

namespace frame {

class IniLock {
 public:
  IniLock() = default;
  ~IniLock();
  IniLock(const IniLock&) = delete;
  IniLock& operator=(const IniLock&) = delete;

  // Takes the lock of `lockPath`, waiting at most `waitMs` for another
  // holder to let go; false when it could not be had in that time or the
  // lock file cannot be made, with the reason in `why`. The wait tries again
  // every millisecond, never backing off further, so a waiter is not
  // overtaken again and again by a writer that keeps coming back.
  bool acquire(const QString& lockPath, int waitMs, QString* why);

 private:
  void release();

  QString path_;
  int fd_ = -1;
};

}  // namespace frame
