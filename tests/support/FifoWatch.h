// A FIFO put where a file was, and a watch on it, so that a test of a reader
// or a writer that waits on it ends all the same. A plain open of a FIFO
// waits until the other side comes: past `bound` the watch comes as that
// side, so the waiting open returns, and the program is counted as one that
// waited. For a reader the watch opens the FIFO for writing and closes it
// again (the read finds the end); for a writer it opens it for reading and
// keeps it open (the write goes into the pipe, where the watch sees it).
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
  // The side the program under test opens the FIFO as.
  enum class Side { Reader, Writer };

  explicit FifoWatch(const QString& path, Side side = Side::Reader,
                     std::chrono::seconds bound = std::chrono::seconds(10));
  ~FifoWatch();
  FifoWatch(const FifoWatch&) = delete;
  FifoWatch& operator=(const FifoWatch&) = delete;

  // Ends the watch; whether the program waited past the bound.
  bool Waited();

 private:
  void Watch(std::chrono::seconds bound);
  // Once past the bound: let every waiting open go.
  void ComeAsWriter(std::unique_lock<std::mutex>& lock);
  void ComeAsReader(std::unique_lock<std::mutex>& lock);

  QByteArray path_;
  Side side_;
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  std::atomic<bool> waited_ = false;
  std::thread watcher_;
};

}  // namespace testing_support
