// What the list views do on the window's ticks: one scroll step of the
// playlist info panel (display tick) and the focus of the visible list (fast
// tick), and the two list handlers the fast tick's delayed requests run.
// They do nothing yet; the info panel, the list focus, the playlist selector
// and the search boxes fill them.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::views {

void ScrollPlaylistInfo(frmPlayer& frm);
void SetPlaylistFocus(frmPlayer& frm);
// Shows or hides the playlist selector (the list title's click).
void picPlaylistTitle_Click(frmPlayer& frm);
// A key in search list `index`: the arrows open its search box.
void lvwSearch_KeyDown(frmPlayer& frm, int index, int keyCode, int shift);

}  // namespace player::views
