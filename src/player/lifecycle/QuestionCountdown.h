// The one-second tick's countdown of the question box (QuestionCountdown.cpp).
// The PC's shut-down counts down in the wait that follows its Yes
// (ticker/ShutDownWait.h); the end of the keyboard's command mode is the
// keys' own (keys/CommandMode.h).
#pragma once

namespace player {
class frmPlayer;
}

namespace player::countdowns {

// While the question box shows: "No in 4" .. "No in 1" (or "Ok in ..."),
// then the box closes as if No had been pressed.
void YesNoCountdown(frmPlayer& frm);

}  // namespace player::countdowns
