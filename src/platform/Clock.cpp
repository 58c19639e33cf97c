/*
 * Hands out the clock in use: a process-wide system clock started on first use, unless setClock
 * has put another in place.
 */
#include "platform/Clock.h"

#include <QElapsedTimer>

namespace platform {
namespace {

class SystemClock final : public Clock {
 public:
  SystemClock() { timer_.start(); }
  // Nanoseconds since the timer started, as seconds.
  double Monotonic() const override { return static_cast<double>(timer_.nsecsElapsed()) / 1e9; }
  QDateTime Now() const override { return QDateTime::currentDateTime(); }

 private:
  QElapsedTimer timer_;
};

Clock* current = nullptr;

}  // namespace

Clock& clock() {
  static SystemClock systemClock;
  return current ? *current : systemClock;
}

void setClock(Clock* c) { current = c; }

}  // namespace platform
