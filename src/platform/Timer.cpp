/*
 * Wraps a QTimer, adding a restart rule, a minimum interval and tick guards; one shared counter
 * lets any TickHold stop every timer's handler.
 */
#include "platform/Timer.h"

#include <algorithm>

namespace platform {
namespace {
int tickHolds = 0;
}

Timer::Timer(QObject* parent) : QObject(parent) {
  qtimer_.setTimerType(Qt::PreciseTimer);
  connect(&qtimer_, &QTimer::timeout, this, &Timer::Tick);
}

void Timer::setInterval(int ms) {
  interval_ = std::max(0, ms);
  restart();
}

void Timer::setEnabled(bool on) {
  enabled_ = on;
  restart();
}

void Timer::restart() {
  qtimer_.stop();
  // An interval of 5 counts down at 16 ms; an interval of 0, or a disabled timer, leaves the
  // QTimer stopped.
  if (enabled_ && interval_ > 0) qtimer_.start(std::max(interval_, kFinestIntervalMs));
}

void Timer::Tick() {
  if (inTick_ || TickHold::Active() || !handler_) return;
  inTick_ = true;
  // Clears inTick_ when the scope ends, even if the handler throws.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{inTick_};
  handler_();
}

TickHold::TickHold() { ++tickHolds; }
TickHold::~TickHold() { --tickHolds; }
bool TickHold::Active() { return tickHolds > 0; }

}  // namespace platform
