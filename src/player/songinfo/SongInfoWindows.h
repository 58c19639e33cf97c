// The song-info panel's sub-windows as the playlist area closes them: the
// overview, comments, cue and loop sub-windows with the second-level
// connector, and the cue and loop pre-listens on the headphones. The panel
// comes with its own work; until then these do nothing.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::songinfo {

void CloseAllSongInfoSubWindows(frmPlayer& frm);
void StopPlayingForCuePoint(frmPlayer& frm);
void StopPlayingForSongInfoLoop(frmPlayer& frm);
// Opens the song-info panel for the selected row of the list shown.
void OpenSongInfoForPlaylistSong(frmPlayer& frm);

}  // namespace player::songinfo
