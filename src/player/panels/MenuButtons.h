// The left button column's menus: Send To opens the Send To menu, Song Info
// the song-info menu, More the More menu, each beside the column with the
// connector level with its button; a second press closes it. Remove takes
// the selected rows out of the shown list.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::panels {

struct PressContext;

void SendToButton(frmPlayer& frm, const PressContext& press);
void SongInfoButton(frmPlayer& frm, const PressContext& press);
void MoreButton(frmPlayer& frm);
void RemoveButton(frmPlayer& frm);

// The Top of button `Index` of the column, in the coordinates of the list
// area the pop-ups lie in.
double ButtonTop(frmPlayer& frm, int Index);

}  // namespace player::panels
