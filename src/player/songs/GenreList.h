// The genre box of the tag editor, filled with the genre names in list order.
#pragma once

namespace player {
class frmPlayer;
}

namespace modAutoSizeListView {

// Adds every genre name to frmPlayer's cboGenre; does not clear it first.
void LoadGenreList(player::frmPlayer& frm);

}  // namespace modAutoSizeListView
