// The FX menu's rows: a click on row `Index` of lblFXLabel runs its command
// (11 and 17: Auto-Fade of deck 1 and deck 2). The FX menu fills it.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

void lblFXLabel_Click(frmPlayer& frm, int Index);

}  // namespace player::mixer
