#include "player/songinfo/SongInfoWindows.h"

namespace player::songinfo {

void CloseAllSongInfoSubWindows(frmPlayer&) {}
void StopPlayingForCuePoint(frmPlayer&) {}
void StopPlayingForSongInfoLoop(frmPlayer&) {}

}  // namespace player::songinfo
