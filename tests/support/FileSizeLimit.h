// A full disk without root or a small file system: while one of these
// lives, no file of this process may grow past `bytes`, and a write past it
// fails with EFBIG instead of ending the process (SIGXFSZ is ignored, unless
// the test leaves that to the program under test). The limit and the
// signal's handling are put back at the end of the scope.
#pragma once
#include <sys/resource.h>

#include <csignal>

namespace testing_support {

class FileSizeLimit {
 public:
  enum class Signal { Ignored, LeftToTheProgram };
  explicit FileSizeLimit(rlim_t bytes, Signal signal = Signal::Ignored) : ignores_(signal == Signal::Ignored) {
    getrlimit(RLIMIT_FSIZE, &old_);
    if (ignores_) oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    if (ignores_) std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  bool ignores_;
  rlimit old_{};
  void (*oldHandler_)(int) = SIG_DFL;
};

}  // namespace testing_support
