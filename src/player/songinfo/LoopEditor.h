// The loop page's work as the cue page, the selection boxes, the loop
// strip and the nudge labels call it. The loop editor comes with its own
// work; until then these do nothing.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::songinfo {

// Lists the selected song's five loops on the loop page.
void LoadSongInfoLoop(frmPlayer& frm);
// Makes the loop list's selected loop of the song `sID` the edited loop.
void LoadSelectedSongInfoLoop(frmPlayer& frm, const QString& sID);
// The loop strip's seek to the pointer's X (twips) during the loop pre-listen.
void TempSongInfoAdjTime(frmPlayer& frm, float X);
// Ends the loop pre-listen on the headphones.
void StopPlayingForSongInfoLoop(frmPlayer& frm);
// The nudges of the loop start and stop (labels 2-5) and of the cue
// (labels 17, 18) by 10 ms.
void lblSongInfo_Click(frmPlayer& frm, int Index);

}  // namespace player::songinfo
