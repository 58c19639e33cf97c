// What the decks do on the window's fast tick: the loop playback check
// (LoopPlayback.cpp), the end of a song (and of an Auto-DJ cross-fade with
// the start of the other deck), and the hold of a deck at its cue or jog
// position (CuePresetHold.cpp). The song ends do nothing yet.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::decks {

// Keeps a playing loop seamless: switches to the other stream at the loop end.
void CheckLoops(frmPlayer& frm);
// With Auto-DJ on: the end of a cross-fade frees the outgoing deck.
void AutoDJHandOver(frmPlayer& frm);
// A deck whose song ran out is stopped (deck 1 or 2).
void CheckEndOfSong(frmPlayer& frm, int deck);
// Sends a deck with a cue or jog preset back to the preset position.
void HoldCueAndJog(frmPlayer& frm);

}  // namespace player::decks
