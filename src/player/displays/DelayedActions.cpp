#include "player/displays/DelayedActions.h"

#include "platform/Clock.h"
#include "player/views/ViewTickSteps.h"
#include "player/window/frmPlayer.h"

namespace player::displays {

namespace {

// Clears `flag` once `delay` seconds have passed since `stamp` and runs
// `action`; the flag goes even when the action fails.
template <class F>
void Due(bool& flag, double stamp, double delay, F&& action) {
  if (!(platform::clock().Monotonic() - stamp > delay) || !flag) return;
  struct Clear {
    bool& flag;
    ~Clear() { flag = false; }
  } clear{flag};
  action();
}

}  // namespace

void PitchResetByKeyPairs(frmPlayer& frm) {
  if (frm.bF9Pressed && frm.bF10Pressed) frm.picPLMenu_Click(95);
  if (frm.bF11Pressed && frm.bF12Pressed) frm.picPLMenu_Click(98);
}

void OpenSearchBoxAfterLoad(frmPlayer& frm) {
  Due(frm.bSearchFocusPending, frm.sngSearchFocusTime, 0.5, [&] {
    if (!frm.lvwSearch(0).Visible()) return;
    frm.bSearchFocus = true;
    views::lvwSearch_KeyDown(frm, 0, 37, 0);
  });
}

}  // namespace player::displays
