// The daily play history as the song-info panel's day box picks a day. The
// play statistics come with their own work; until then this does nothing.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::stats {

// Lists the plays of the day the day box cboSongInfo(5) shows in lvwSongInfo(0).
void LoadSelectedPlayHistory(frmPlayer& frm);

}  // namespace player::stats
