#include "player/songinfo/SongInfoWindows.h"

namespace player::songinfo {

void CloseAllSongInfoSubWindows(frmPlayer&) {}
void StopPlayingForCuePoint(frmPlayer&) {}
void StopPlayingForSongInfoLoop(frmPlayer&) {}
void OpenSongInfoForPlaylistSong(frmPlayer&) {}

}  // namespace player::songinfo
