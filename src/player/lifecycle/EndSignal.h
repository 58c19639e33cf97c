// Logout, `kill` and the terminal (SIGTERM, SIGHUP, SIGINT, SIGQUIT) end
// the player the way the Power Down question's Yes does: every list kept in
// memory is saved, the session's error log written, and the program ends.
// Nobody is asked, not even about an error (errors go to the error log): the
// desktop is going away.
#pragma once

namespace player {

class frmPlayer;

// Runs the power-down for an end signal, and the program ends there,
// whatever procedure's pump the signal came in. False while the window's
// load is still running (its lists are half read, saving them would lose
// the rest): the caller asks again once the load has ended. True, with
// nothing done, for a window whose power-down has begun already: that
// power-down goes on to its own end. Once it has written the lists and
// waits for the PC's shut-down, the signal ends the program.
bool PowerDownOnEndSignal(frmPlayer& frm);

}  // namespace player
