// The pitch return: while it is on, each display tick moves the deck's
// pitch one hertz back towards 44100 Hz, and the return ends on arrival.
// It waits while the deck's song is cued on the headphones.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

// Moves deck 1's or 2's pitch one step back towards normal.
void PitchReturnStep(frmPlayer& frm, int deck);

}  // namespace player::mixer
