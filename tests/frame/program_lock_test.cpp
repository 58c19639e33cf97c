// The programs' locks: held while their program lives, by the kernel's lock
// alone, so whatever an ended program or a hand left at the lock's name
// never stands for a holder, and no look at it ever waits.
#include "frame/ProgramLock.h"

#include <cerrno>

#include "support/LockLeftovers.h"
#include "support/VelmoraTest.h"

namespace frame {
namespace {

using ProgramLockTest = testing_support::VelmoraTest;

// A companion asks whether the player still runs, and a program takes its
// lock, over whatever stands at the name. A FIFO there used to hold the
// asking companion until something wrote to it, for good once the player
// was gone; a read-only file or a folder kept a companion from starting.
TEST_F(ProgramLockTest, WhateverAnEndedProgramLeftIsTakenAndThenHeld) {
  const QString path = TempFolder() + "velmora-qx.lock";
  for (const testing_support::LockLeftover& leftover : testing_support::LockLeftovers()) {
    SCOPED_TRACE(leftover.what);
    const auto watch = leftover.Put(path);
    EXPECT_FALSE(ProgramLock::IsHeld(path));
    ProgramLock lock;
    if (!lock.Take(path)) {
      ADD_FAILURE() << "not taken";
      continue;
    }
    ProgramLock second;
    EXPECT_FALSE(second.Take(path));
    EXPECT_EQ(errno, EWOULDBLOCK);
    EXPECT_TRUE(ProgramLock::IsHeld(path));
    lock.Release();
    EXPECT_FALSE(ProgramLock::IsHeld(path));
    if (watch) {
      EXPECT_FALSE(watch->Waited()) << "a look at the lock waited on the FIFO";
    }
  }
}

}  // namespace
}  // namespace frame
