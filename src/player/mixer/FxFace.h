// The mixer's controls on the window's face: the FX menus sized to their
// pictures with their hot spots (lblFXLabel), the effect panels' read-outs
// and hot spots (lblFXSettings), the decks' FX corners that open the Player
// Controls menus, and the events of the jog wheels and of the deck keys'
// sunk looks.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

void BuildFxFace(frmPlayer& frm);

}  // namespace player::mixer
