// The hot spots of the decks' effect panels (lblFXSettings 0-6 deck 1,
// 7-13 deck 2): the peak's minus and plus, the manual brake's switch, the
// brake-type menu's opener and the arming of the chosen automatic brake.
// The read-outs themselves (0, 1, 8, 13) do nothing.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

void lblFXSettings_Click(frmPlayer& frm, int Index);

}  // namespace player::mixer
