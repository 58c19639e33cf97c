// The display tick's progress step: each deck's bar under its times (and
// the stand-by window's mirror of it) fills as the song plays, or spans the
// loop while one plays; the cue and loop editors' bars follow the output
// they pre-listen on. A bar whose output has no channel keeps its picture.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::displays {

void DeckProgress(frmPlayer& frm, int deck);
void CuePreviewProgress(frmPlayer& frm);
void LoopPreviewProgress(frmPlayer& frm);

}  // namespace player::displays
