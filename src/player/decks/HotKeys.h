// The deck hot keys of the song lists: F1-F4 cue, play, seek back and
// forward on deck 1, F5-F8 the same on deck 2, F9/F10 and F11/F12 nudge the
// decks' pitch, Delete removes the selected row, keypad 8 and 2 move it.
// Every song list hands each key-down (auto-repeats included) and key-up
// here; the key goes on to the list's own handling unchanged.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::decks {

void PlaylistKeyDown(frmPlayer& frm, int KeyCode);
void PlaylistKeyUp(frmPlayer& frm, int KeyCode);

}  // namespace player::decks
