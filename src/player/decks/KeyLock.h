// A deck's hot-key lock: the flags and the padlock that shows them
// (picPLMenu 150 deck 1, 152 deck 2; open 209, shut 211).
#pragma once

namespace player {
class frmPlayer;
}

namespace player::decks {

// `locked`: the deck's keys are refused; `unlocked`: they were freed for
// this song and the automatic lock leaves them alone.
void SetKeyLock(frmPlayer& frm, int deck, bool locked, bool unlocked);

// The refusal of a locked deck's key: "Player n Keys Are Locked".
void KeysLockedMessage(int deck);

}  // namespace player::decks
