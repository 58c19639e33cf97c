// The mixer strip's panel buttons: the decks' Player Options buttons (122,
// 123) open and close their menus beside them, the crossfader's centre
// button (124) centres it, the Auto-DJ button (125) opens and closes the
// Auto-DJ options with the row that switches to the other state.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

void MixerButton(frmPlayer& frm, int Index);

}  // namespace player::mixer
