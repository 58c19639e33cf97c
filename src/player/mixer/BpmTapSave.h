// Saving a tapped BPM: a click on any of a deck's four BPM digits
// (picBPMDigit 0-3 deck 1, 4-7 deck 2) makes the deck's BPM the song's BPM,
// in its per-song INI (replacing what was stored) and in every row of it.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

// Nothing for a deck without a song or without a BPM, for a song that is
// neither MP3 nor Ogg, and for a BPM that belongs to another song (a load
// keeps the deck's BPM of its earlier song).
void picBPMDigit_Click(frmPlayer& frm, int Index);

void WireBPMDigits(frmPlayer& frm);

}  // namespace player::mixer
