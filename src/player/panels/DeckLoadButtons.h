// The playlist area's buttons that act on the list shown: Load Player 1 and
// 2 (picPLMenu 142, 143) at the list area's lower corners, the list arrows
// (144, 145) under the list title and the iPod refresh (162) on the iPod
// page; and the drop of a song row on a load button.
#pragma once

namespace controls {
struct DragSource;
}

namespace player {
class frmPlayer;
}

namespace player::panels {

// Wires the drops on the two load buttons (the panel buttons exist).
void WireDeckLoadDrops(frmPlayer& frm);

// The dispatcher's branches of these buttons; other indices do nothing.
void DeckLoadButtons(frmPlayer& frm, int Index);

// A drop on picPLMenu element `Index`: 142 and 143 load their deck, after
// switching that deck's controls back on; any other element ignores it.
void picPLMenu_DragDrop(frmPlayer& frm, int Index, const controls::DragSource& Source);

}  // namespace player::panels
