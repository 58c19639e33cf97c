// Match Bpm in a deck's Player Options menu: the moving deck's pitch is set
// so that its song runs at the beat of the other deck's song, from the BPMs
// stored for both songs and the other deck's own pitch. The BPM difference
// is used as the moving deck's pitch percentage, reached from 0 % in steps
// of one hertz.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

// The FX menu's rows: Index 20 moves deck 1 to deck 2's beat, 21 deck 2 to
// deck 1's. Refused with a ticker message while the moving deck plays, when
// a song is not MP3 or Ogg, when a song has no BPM, and for a difference
// beyond the pitch range (25 %), which leaves the moving deck at 0 %.
void MatchPitchByBPM(frmPlayer& frm, int Index);

// The pitch label's value for a frequency, in hundredths of a percent:
// (44100 - f) / 44100 x 100, positive when slower than the song's own speed.
int PitchHundredths(int hertz);

}  // namespace player::mixer
