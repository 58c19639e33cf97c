// The lock a rewrite of a shared INI file holds, which every program that
// rewrites the file takes first: a write lock on the file "<file>.lock".
//
// The lock file stays where it is once made: removing it would let a waiter
// hold the lock of a file no longer there while a third program locks a new
// one. The kernel drops the locks of a program that ends, so a crashed
// program leaves nothing held behind.
//
// Two bytes of the lock file are locked, one after the other, so that a
// writer that keeps coming back cannot starve the others: a waiter blocks
// first on the door (byte 0), and while it holds the door it blocks on the
// lock itself (byte 1). When the holder lets go, the waiter at the door is
// the only one that can take the lock; it then opens the door for the next
// one. A lone lock would go to whichever writer asked first after the
// release, most often the one that just let go.
#pragma once
#include <QString>

namespace frame {

class IniLock {
 public:
  IniLock() = default;
  ~IniLock();
  IniLock(const IniLock&) = delete;
  IniLock& operator=(const IniLock&) = delete;

  // Takes the lock of `lockPath`, blocked until it is this writer's turn,
  // but at most `waitMs`: false when it could not be had in that time or
  // the lock file cannot be made, with the reason in `why`.
  bool acquire(const QString& lockPath, int waitMs, QString* why);

 private:
  void release();

  int fd_ = -1;
};

}  // namespace frame
