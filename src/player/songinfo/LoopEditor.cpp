#include "player/songinfo/LoopEditor.h"

namespace player::songinfo {

void LoadSongInfoLoop(frmPlayer&) {}
void LoadSelectedSongInfoLoop(frmPlayer&, const QString&) {}
void TempSongInfoAdjTime(frmPlayer&, float) {}
void StopPlayingForSongInfoLoop(frmPlayer&) {}
void lblSongInfo_Click(frmPlayer&, int) {}

}  // namespace player::songinfo
