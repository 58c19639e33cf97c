// The list buttons below and beside the lists: the previous- and next-list
// arrows (144, 145), and the scroll strip's up and down arrows (146, 147),
// which move the selection ten rows (left button) or move the selected song
// (right button), on and on while the right button is held: the hold
// state, and the repeat the display tick applies to it. Press times are
// monotonic seconds.
#pragma once

namespace modVariables {

extern bool bScrollUpHeld;
extern double sngScrollUpTime;
extern bool bScrollDownHeld;
extern double sngScrollDownTime;

}  // namespace modVariables

namespace player {
class frmPlayer;
}

namespace player::panels {

void ListButtonMouseDown(frmPlayer& frm, int Index, int Button);
void ListButtonMouseUp(frmPlayer& frm, int Index, int Button);
// The display tick's step: repeats the move of the selected song while an
// arrow is held (down, then up).
void HeldMoveButtonRepeat(frmPlayer& frm);

// One repeat tick's move after a hold of `seconds`: whether to move, and
// with byCount the number of rows (else one row).
struct HoldStep {
  bool move = false;
  bool byCount = false;
  int rows = 0;
};
HoldStep HoldStepAfter(double seconds);

}  // namespace player::panels
