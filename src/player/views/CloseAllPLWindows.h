// Returns the playlist area to its plain state: every pop-up panel over the
// lists hidden, the song-info sub-windows and the More menu's sub-panels
// closed, a cue or loop pre-listen stopped, and the event logged. The New
// Songs review panel, the event-log panel and the help viewer stay open.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::views {

void CloseAllPLWindows(frmPlayer& frm);
// Whether a panel that CloseAllPLWindows closes is open: the DJ works in
// it, and nothing that runs by itself may close it.
bool AnyPLWindowOpen(frmPlayer& frm);

}  // namespace player::views
