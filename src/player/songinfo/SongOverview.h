// The overview page: seven lines on the selected song (title and artist,
// plays, last play, the songs played after and before it, genre, the day it
// entered the library), each cut to the page's width.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::songinfo {

// Builds the text for the visible list's selected song into
// lblSongInfoLabel(0).
void LoadSongInfoOverView(frmPlayer& frm);

}  // namespace player::songinfo
