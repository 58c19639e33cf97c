// The display tick's LED time step: each deck's elapsed and remaining time,
// and the song-info panel's cue and loop editors while they pre-listen.
// Positions come fresh from the engines on every tick; nothing is cached.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::displays {

// Deck 1's or deck 2's two displays; a deck without a channel is left as it
// is, and deck 2's stand still while an editor pre-listens.
void DeckTimeDigits(frmPlayer& frm, int deck);
// The cue editor's start time while it alone pre-listens.
void CueEditorDigits(frmPlayer& frm);
// The loop editor's start (or, once the start is set, stop) time while it
// alone pre-listens.
void LoopEditorDigits(frmPlayer& frm);

}  // namespace player::displays
