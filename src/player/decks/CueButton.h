// Each deck's Cue button (lblPlayer1Stop / lblPlayer2Stop). A click marks
// the current position as the cue, a second click confirms it and pauses
// there; with a confirmed cue, holding the button plays from where the deck
// stands and letting go puts it back, paused, at the cue. On a looping deck
// a click sends the loop back to its start, paused.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::decks {

void lblPlayerStop_Click(frmPlayer& frm, int deck);
void lblPlayerStop_MouseDown(frmPlayer& frm, int deck);
void lblPlayerStop_MouseUp(frmPlayer& frm, int deck);
// A double click's second press does nothing.
void lblPlayerStop_DblClick(frmPlayer& frm, int deck);

}  // namespace player::decks
