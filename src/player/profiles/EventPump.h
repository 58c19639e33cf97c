// Letting window events run during a long copy without paying for a
// redraw after every chunk: the backup's status line, progress bar and
// Cancel button need a few rounds a second, not thousands.
#pragma once
#include "platform/Clock.h"
#include "platform/Events.h"

namespace profiles {

class EventPump {
 public:
  // Lets pending events run when 20 ms have passed since the last time.
  void Pump() {
    const double now = platform::clock().Monotonic();
    if (pumped_ && now - last_ < kEvery) return;
    pumped_ = true;
    last_ = now;
    platform::DoEvents();
  }

 private:
  static constexpr double kEvery = 0.02;
  bool pumped_ = false;
  double last_ = 0;
};

}  // namespace profiles
