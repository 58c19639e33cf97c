// A FIFO put where a song file was, and a watch on it, so that a test of a
// reader that waits on it ends all the same. A plain open of a FIFO waits
// until a writer comes: past `bound` the watch comes as one (it opens the
// FIFO for writing and closes it again), so the waiting open returns and
// its read finds the end; the reader is then counted as one that waited.
#pragma once
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace testing_support {

class FifoWatch {
 public:
  explicit FifoWatch(const QString& path, std::chrono::seconds bound = std::chrono::seconds(10));
  ~FifoWatch();
  FifoWatch(const FifoWatch&) = delete;
  FifoWatch& operator=(const FifoWatch&) = delete;

  // Ends the watch; whether a reader waited past the bound.
  bool ReaderWaited();

 private:
  void Watch(std::chrono::seconds bound);

  QByteArray path_;
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  std::atomic<bool> waited_ = false;
  std::thread watcher_;
};

}  // namespace testing_support
