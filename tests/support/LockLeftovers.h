// What a program's end can leave at the name of its lock file, for the tests
// of the programs' locks: an end by a power cut (an empty file), a crash or
// kill -9 (a file naming a dead process, or after a reboot a process that
// is no player), a hand (garbage, a read-only file, a folder, a FIFO).
#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "support/FifoWatch.h"

namespace testing_support {

struct LockLeftover {
  const char* what;
  // Puts the leftover at `path`, whatever stood there before; a FIFO comes
  // with the watch that lets an open waiting on it go (see FifoWatch).
  std::function<std::unique_ptr<FifoWatch>(const QString& path)> Put;
};

std::vector<LockLeftover> LockLeftovers();

}  // namespace testing_support
