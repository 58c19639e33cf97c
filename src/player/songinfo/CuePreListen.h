// The cue page's pre-listen: the page's song played on the headphones from
// where it stands (Start), paused back at the edited cue (Stop), and moved
// with the mouse on the cue strip picPLMenu(61) while it plays. Start and
// Stop work the headphones only while they still hold the page's song.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::songinfo {

void StartPlayingForCuePoint(frmPlayer& frm);
void StopPlayingForCuePoint(frmPlayer& frm);
// Seeks the output chosen in the cue-output box to the whole second under
// the pointer's X (twips) on the cue strip; only while the pre-listen plays.
void TempCuePointAdjTime(frmPlayer& frm, float X);
// The cue strip drawn empty, black.
void DrawEmptyCueStrip(frmPlayer& frm);

}  // namespace player::songinfo
