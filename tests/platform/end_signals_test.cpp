// The two signals that would end the program in the middle of a write are
// ignored while the end signals are caught: the write fails with its error
// instead, and the program goes on to report it.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "platform/EndSignals.h"
#include "support/FileSizeLimit.h"

namespace {

// A pipe nobody reads any more.
int WriteToAClosedPipe() {
  int ends[2];
  if (::pipe(ends) != 0) return 0;
  ::close(ends[0]);
  errno = 0;
  const ssize_t written = ::write(ends[1], "x", 1);
  const int error = written < 0 ? errno : 0;
  ::close(ends[1]);
  return error;
}

// A file past the process's file-size limit.
int WritePastTheFileSizeLimit() {
  QTemporaryDir folder;
  const int fd = ::open((folder.path() + "/big").toLocal8Bit().constData(), O_CREAT | O_WRONLY, 0600);
  if (fd < 0) return 0;
  int error = 0;
  {
    const testing_support::FileSizeLimit limit(16, testing_support::FileSizeLimit::Signal::LeftToTheProgram);
    const char bytes[64] = {};
    errno = 0;
    const ssize_t written = ::write(fd, bytes, sizeof bytes);  // 16 bytes fit
    const ssize_t more = ::write(fd, bytes, sizeof bytes);
    error = written == 16 && more < 0 ? errno : 0;
  }
  ::close(fd);
  return error;
}

struct WriteCase {
  const char* name;
  int (*write)();
  int error;
};

TEST(EndSignalsTest, AWriteThatWouldRaiseASignalFailsInstead) {
  const platform::EndSignals endSignals([] {});
  for (const WriteCase& c : {WriteCase{"closed pipe", WriteToAClosedPipe, EPIPE},
                             WriteCase{"file-size limit", WritePastTheFileSizeLimit, EFBIG}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.write(), c.error);
  }
}

}  // namespace
