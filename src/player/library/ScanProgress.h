// How often the start-up scan's tag pass brings the loading window up to
// date and lets pending window events run: at most every 50 ms, and at the
// last row, where the count ends. Twenty times a second reads as smooth
// counting; drawing the window for each of thousands of rows took longer
// than the reading itself.
#pragma once

#include "platform/Clock.h"

namespace player::library {

class ScanProgress {
 public:
  // Whether the window is to be brought up to date now; `last` always is.
  bool Due(bool last) {
    const double now = platform::clock().Monotonic();
    if (!last && shown_ >= 0 && now - shown_ < kEvery) return false;
    shown_ = now;
    return true;
  }

 private:
  static constexpr double kEvery = 0.05;
  double shown_ = -1;
};

}  // namespace player::library
