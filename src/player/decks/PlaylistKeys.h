// The deck hot keys in the song lists (F1 to F12, Delete, keypad 2 and 8):
// a key pressed or released while a list has the focus. The decks' key
// work fills these; until then they do nothing.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::decks {

void PlaylistKeyDown(frmPlayer& frm, int KeyCode);
void PlaylistKeyUp(frmPlayer& frm, int KeyCode);

}  // namespace player::decks
