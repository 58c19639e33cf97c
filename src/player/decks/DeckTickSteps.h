// What the decks do on the window's fast tick: the loop playback check
// (LoopPlayback.cpp), and the end of a song (and of an Auto-DJ cross-fade
// with the start of the other deck). The hold of a deck at its cue or jog
// position is the mixer's (mixer/JogHold.h).
#pragma once

namespace player {
class frmPlayer;
}

namespace player::decks {

struct InUse;

// Keeps a playing loop seamless: switches to the other stream at the loop end.
void CheckLoops(frmPlayer& frm);
// With Auto-DJ on: once the outgoing song of a cross-fade has ended or the
// crossfader reached the incoming deck's end, the outgoing deck is ended
// (EndSong), the crossfader goes next to the centre, the incoming deck starts
// if it is not playing yet, and the freed deck is asked a next song for.
void AutoDJHandOver(frmPlayer& frm);
// With Auto-DJ off, deck 1's or 2's song that has come within 2 ms of its
// end on the output it plays on (the headphones while they follow the
// deck) ends there (EndSong). A deck showing no song is never ended.
void CheckEndOfSong(frmPlayer& frm, int deck);
// The end of the deck's song on `source`, which was found `playing` or not:
// a stream that has run out stops the deck (its song stays loaded); one
// caught still playing waits paused at the deck's cue, with its lock and
// progress bars cleared (ClearEndedDeck).
void EndSong(frmPlayer& frm, int deck, const InUse& source, bool playing);
// The deck's key lock open and its progress bars, here and on the stand-by
// window, empty: the next song on the deck starts afresh.
void ClearEndedDeck(frmPlayer& frm, int deck);

}  // namespace player::decks
