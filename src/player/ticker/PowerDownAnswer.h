// The Yes answer to the power-down question, in its least form until the
// ticker's questions exist: the power-down sequence, the session's error
// log written, the shut-down option stored as not taken, and the end of the
// program. The window's close (the window manager's close, Alt+F4) asks it.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::ticker {

void PowerDownAnswer(frmPlayer& frm);

}  // namespace player::ticker
