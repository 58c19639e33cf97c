// What the list views do on the window's ticks: one scroll step of the
// playlist info panel (display tick) and the focus of the visible list (fast
// tick), and the search list's key handler the fast tick's delayed search
// box runs. They do nothing yet; the info panel, the list focus and the
// search boxes fill them.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::views {

void ScrollPlaylistInfo(frmPlayer& frm);
void SetPlaylistFocus(frmPlayer& frm);
// A key in search list `index`: the arrows open its search box.
void lvwSearch_KeyDown(frmPlayer& frm, int index, int keyCode, int shift);
// Shows the selected row of the list shown in the playlist info panel.
void AutoUpdatePlaylistSongInfo(frmPlayer& frm);

}  // namespace player::views
