// Waiting on a condition, never on a fixed time: a loaded machine may take
// many times longer than an idle one, so each wait is generous and ends as
// soon as its condition holds.
#pragma once
#include <QElapsedTimer>
#include <QThread>
#include <functional>

namespace system_test {

// Asks `done` every 100 ms until it answers true (true) or `seconds` have
// passed (false).
inline bool WaitUntil(const std::function<bool()>& done, double seconds) {
  QElapsedTimer waited;
  waited.start();
  while (!done()) {
    if (waited.elapsed() > seconds * 1000) return false;
    QThread::msleep(100);
  }
  return true;
}

}  // namespace system_test
