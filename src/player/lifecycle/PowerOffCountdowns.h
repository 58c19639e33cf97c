// The one-second tick's countdowns of the power-down, in the order the tick
// runs them: the PC shut-down after power-down and the question box
// (PowerOffCountdowns.cpp). The end of the keyboard's command mode is the
// keys' own (keys/CommandMode.h).
#pragma once

namespace player {
class frmPlayer;
}

namespace player::countdowns {

// While a PC shut-down is pending: the seconds left on the loading window,
// then, more than five seconds after the Yes, the request to power off. A
// refused request is reported there and the cancel button comes back, so
// the DJ can still end the program.
void ShutDownCountdown(frmPlayer& frm);
// While the question box shows: "No in 4" .. "No in 1" (or "Ok in ..."),
// then the box closes as if No had been pressed.
void YesNoCountdown(frmPlayer& frm);

}  // namespace player::countdowns
