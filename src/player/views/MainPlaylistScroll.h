// The list scroll bar's arrows and the mouse wheel over the lists: both
// move the selection of the list on show, which then scrolls to show it;
// the focus poll brings the info panel along on the next tick.
#pragma once
#include <cstdint>

namespace player {
class frmPlayer;
}

namespace player::views {

// The up (bUp) or down arrow: ten rows towards that end, straight to the
// first or last row within fifteen rows of it. The pop-up panels close
// first, unless the list has no selected row (then nothing happens).
void ScrollMainPlaylist(frmPlayer& frm, bool bUp);

// One wheel message over the list shown: one row down (zDelta below 0) or
// up, counted from the selected row's number; the row beyond it is scrolled
// into view. Lists of fewer than two rows stay as they are.
void PlaylistWheel_WheelScroll(frmPlayer& frm, std::int16_t Shift, std::int16_t zDelta, float X, float Y);

}  // namespace player::views
