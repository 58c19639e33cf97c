// Logout, `kill` and the terminal (SIGTERM, SIGHUP, SIGINT, SIGQUIT) end
// the player the way the Power Down question's Yes does: every list kept in
// memory is saved, the session's error log written, and the program ends.
// Nobody is asked, not even about an error (errors go to the error log): the
// desktop is going away.
#pragma once

namespace player {

class frmPlayer;

// Runs the power-down for an end signal. False while the window's load is
// still running (its lists are half read, saving them would lose the rest):
// the caller asks again once the load has ended. A window already powered
// down, or one whose power-down for an end signal is running, is left as it
// is.
bool PowerDownOnEndSignal(frmPlayer& frm);

}  // namespace player
