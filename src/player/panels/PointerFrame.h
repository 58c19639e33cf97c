// The pointer handlers of the panel buttons picPLMenu: a press shows the
// button's pressed image, its release the released image again (before the
// click runs the command). The handlers keep nothing between events: each
// look is taken afresh from the button's pair or, for a state button, from
// its current value.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::panels {

void picPLMenu_MouseDown(frmPlayer& frm, int Index, int Button, int Shift, float X, float Y);
void picPLMenu_MouseMove(frmPlayer& frm, int Index, int Button, int Shift, float X, float Y);
void picPLMenu_MouseUp(frmPlayer& frm, int Index, int Button, int Shift, float X, float Y);

}  // namespace player::panels
