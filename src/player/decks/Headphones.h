// The headphone cue: a deck's song moved onto the headphone engine so the DJ
// hears it there before the audience does, and moved back. While a deck is
// cued its Play, Cue and keys work the headphones, and its own stream waits
// paused where it stood.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::decks {

// Moves deck 1's / deck 2's song (its loop, when it loops) onto the
// headphones at the deck's position and frequency. Refused with a message
// when deck and headphones share a sound device or a cross-fade runs; a load
// the headphones refuse leaves the deck uncued. True when the song is there.
bool LoadP1HeadPhone(frmPlayer& frm);
bool LoadP2HeadPhone(frmPlayer& frm);
// Brings the cued deck's song back: the deck's stream at the cue (a loop at
// the headphones' position) and at the headphones' frequency, the headphone
// stream closed. For a deck that is not cued it only clears its cue look.
void UnLoadP1HeadPhone(frmPlayer& frm);
void UnLoadP2HeadPhone(frmPlayer& frm);

bool LoadHeadPhone(frmPlayer& frm, int deck);
void UnLoadHeadPhone(frmPlayer& frm, int deck);

}  // namespace player::decks
