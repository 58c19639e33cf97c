// The one-second tick's look at a tapped BPM, once the DJ has stopped
// tapping (more than 3 s after the next-to-last tap): a song without a
// stored BPM gets the tapped one at once; a song whose stored BPM is another
// number gets a reminder that a click on the BPM digits saves it. Either
// way the tapping is then dealt with (bTapDone), also when there is no song
// that could take it, so the tick always goes on.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

// Stores or asks about a BPM the DJ tapped. True would end the one-second
// tick; it always goes on.
bool CheckTappedBPM(frmPlayer& frm);

}  // namespace player::mixer
