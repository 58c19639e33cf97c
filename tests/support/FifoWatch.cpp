#include "support/FifoWatch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <gtest/gtest.h>

namespace testing_support {

FifoWatch::FifoWatch(const QString& path, Side side, std::chrono::seconds bound)
    : path_(QFile::encodeName(path)), side_(side) {
  QFile::remove(path);
  EXPECT_EQ(::mkfifo(path_.constData(), 0644), 0) << path.toStdString();
  watcher_ = std::thread([this, bound] { Watch(bound); });
}

FifoWatch::~FifoWatch() { Waited(); }

bool FifoWatch::Waited() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stop_.notify_all();
  if (watcher_.joinable()) watcher_.join();
  return waited_;
}

void FifoWatch::Watch(std::chrono::seconds bound) {
  std::unique_lock lock(mutex_);
  if (stop_.wait_for(lock, bound, [this] { return stopping_; })) return;
  side_ == Side::Reader ? ComeAsWriter(lock) : ComeAsReader(lock);
}

void FifoWatch::ComeAsWriter(std::unique_lock<std::mutex>& lock) {
  // Every waiting open is let go, each read after the other.
  while (!stop_.wait_for(lock, std::chrono::milliseconds(50), [this] { return stopping_; })) {
    // A non-blocking open for writing succeeds only while a reader has it open.
    const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      waited_ = true;
      ::close(fd);
    }
  }
}

void FifoWatch::ComeAsReader(std::unique_lock<std::mutex>& lock) {
  // Kept open, the reader lets every waiting writer go, and its writes stay
  // in the pipe without a broken-pipe signal.
  const int fd = ::open(path_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  char byte = 0;
  bool stopping = false;
  while (!stopping) {
    stopping = stop_.wait_for(lock, std::chrono::milliseconds(50), [this] { return stopping_; });
    if (::read(fd, &byte, 1) > 0) waited_ = true;
  }
  ::close(fd);
}

}  // namespace testing_support
