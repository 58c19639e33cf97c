// The X server gone (crashed, killed, the session's display closed) ends
// the player as an end signal does: every list kept in memory is saved,
// "OFF" tells the companions to end, the session's error log is written,
// and the program ends, with exit status 1 since it ended for a fault, not
// at the DJ's or the desktop's asking. All of it headless: no window shows,
// nobody is asked, nothing is pumped (platform/LostDisplay.h).
#pragma once

namespace player {

class frmPlayer;

// The player's end for a lost display; `frm` is the main window, or null
// before it is made. Before the window's load has ended, nothing of the
// DJ's is held that its files lack (the lists are still being read): the
// program ends at once. A window whose power-down has passed its timers
// returns at once: that power-down has written the lists or goes on to,
// without a pump, to its own end. (Only when Qt itself reports the loss in
// one of that power-down's pumps does Qt's end cut it short; DoEvents sees
// the loss first whenever it is there before the pump starts.)
void PowerDownOnLostDisplay(frmPlayer* frm);

}  // namespace player
