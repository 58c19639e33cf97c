// Choosing a deck's effect: lays out the deck's effect panel (title strip,
// settings panel, current box) over its empty face and loads the read-outs
// from the amounts kept for the deck. No sound changes: the jog wheel works
// the chosen effect from now on. Each writes its event line first and does
// nothing more while the deck has no channel.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

void TurnOnPlayer1Flanger(frmPlayer& frm);
void TurnOnPlayer1Echo(frmPlayer& frm);
void TurnOnPlayer1Brakes(frmPlayer& frm);
void TurnOnPlayer2Flanger(frmPlayer& frm);
void TurnOnPlayer2Echo(frmPlayer& frm);
void TurnOnPlayer2Brakes(frmPlayer& frm);

}  // namespace player::mixer
