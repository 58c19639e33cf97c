// The one-second tick's countdowns: the PC shut-down after power-down, the
// yes/no box, and the end of the keyboard's command mode. They do nothing
// yet; the countdowns fill them.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::countdowns {

void ShutDownCountdown(frmPlayer& frm);
void YesNoCountdown(frmPlayer& frm);
void CommandModeCountdown(frmPlayer& frm);

}  // namespace player::countdowns
