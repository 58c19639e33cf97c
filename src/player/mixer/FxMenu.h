// The FX menu: the hot spots lblFXLabel 0-38 over the rows of the decks'
// Player Controls, brake-type and Player Options menus, the Auto-DJ panels
// and the playlist selector. The index alone chooses the command; 28 is the
// tag editor's status caption and does nothing. A press shows the row's
// panel with that row pressed (0-26), the release puts its normal picture
// back, before the click runs the row's command.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

void lblFXLabel_Click(frmPlayer& frm, int Index);
void lblFXLabel_MouseDown(frmPlayer& frm, int Index);
void lblFXLabel_MouseUp(frmPlayer& frm, int Index);

}  // namespace player::mixer
