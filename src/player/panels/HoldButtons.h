// The hold state of the scroll strip's arrows (146 up, 147 down) and the
// repeat rule the display tick applies to it (mixer::HeldMoveButtonRepeat).
// Press times are monotonic seconds.
#pragma once

namespace modVariables {

extern bool bScrollUpHeld;
extern double sngScrollUpTime;
extern bool bScrollDownHeld;
extern double sngScrollDownTime;

}  // namespace modVariables

namespace player::panels {

// One repeat tick's move after a hold of `seconds`: whether to move, and
// with byCount the number of rows (else one row).
struct HoldStep {
  bool move = false;
  bool byCount = false;
  int rows = 0;
};
HoldStep HoldStepAfter(double seconds);

}  // namespace player::panels
