// Logout, `kill` and the terminal (SIGTERM, SIGHUP, SIGINT, SIGQUIT) end
// the player the way the Power Down question's Yes does: every list kept in
// memory is saved, the session's error log written, and the program ends.
// Nobody is asked, not even about an error (errors go to the error log): the
// desktop is going away.
#pragma once

namespace player {

class frmPlayer;

// What an end signal does to the main window. The signal comes in whatever
// pump runs when it arrives; the power-down runs once the procedure whose
// pump that is has finished its steps (a play is counted everywhere, a
// list's cells spread to its last row), and at once outside any pump. A
// move of the file organiser is asked to stop after the song in hand, as
// its Stop button asks, so that the end does not wait for every song of
// the To list. While the window's load runs the power-down waits for the
// load's end (PowerDownPutOffByTheLoad). Waiting for the PC's shut-down
// after the power-down, the program ends at once.
void OnEndSignal(frmPlayer& frm);

// The power-down of an end signal that came while the window's load ran,
// once the load has ended; nothing when none came.
void PowerDownPutOffByTheLoad(frmPlayer& frm);

// Runs the power-down for an end signal now, and the program ends there.
// False while the window's load is still running (its lists are half read,
// saving them would lose the rest). True, with nothing done, for a window
// whose power-down has begun already: that power-down goes on to its own
// end. Once it has written the lists and waits for the PC's shut-down, the
// signal ends the program.
bool PowerDownOnEndSignal(frmPlayer& frm);

}  // namespace player
