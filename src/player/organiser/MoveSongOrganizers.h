// The folder patterns of the move-songs panel, cboSongInfo(4): the
// profile's movesongorganizers.lst, which the DJ writes by hand, one
// pattern a line (lower-cased, so placeholders may be written in capitals),
// or the four built-in patterns when there is no file or it is empty.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::organiser {

// Fills the pattern list once, at the window's load, and selects the first.
void LoadMoveSongOrganizers(frmPlayer& frm);

}  // namespace player::organiser
