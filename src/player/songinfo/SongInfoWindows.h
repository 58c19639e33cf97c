// The song-info panel's pages as one: closing them all (one page is open at
// a time, and a closed page pre-listens no more), opening the panel from a
// list row, and the handlers of the panel's boxes, which keep the decks'
// keys away while they have the focus, and of the nudge buttons' halves.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::songinfo {

void CloseAllSongInfoSubWindows(frmPlayer& frm);
// Whether a page of the panel is open.
bool AnySongInfoSubWindowOpen(frmPlayer& frm);
// Opens the song-info panel for the selected row of the list shown.
void OpenSongInfoForPlaylistSong(frmPlayer& frm);

// Enter in the tag editor's genre box saves the tag editor.
void cboGenre_KeyDown(frmPlayer& frm, int KeyCode);
// Enter makes no line in the one-line boxes (every box but 0, the comments).
void txtSongInfo_KeyPress(int Index, int& KeyAscii);
// The nudge buttons 138-140 show which half is held: 79 the upper (labels
// 2, 4, 18), 78 the lower (3, 5, 17), 77 at rest.
void lblSongInfo_MouseDown(frmPlayer& frm, int Index);
void lblSongInfo_MouseUp(frmPlayer& frm, int Index);

// Connects the handlers above and the focus handlers of cboSongInfo,
// cboGenre, txtSongInfo and lvwPlayHistory.
void WireSongInfoHandlers(frmPlayer& frm);

}  // namespace player::songinfo
