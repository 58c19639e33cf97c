// The BPM tapped on the keyboard (Ctrl+Numpad 1 / 3): each tap of a deck.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

void TapBPMPlayer1(frmPlayer& frm);
void TapBPMPlayer2(frmPlayer& frm);

}  // namespace player::mixer
