// What starting and pausing a deck does to its beat light (picBeatLights 0
// deck 1, 1 deck 2; image 18 of imgTimerPics is the light at rest).
#pragma once

namespace player {
class frmPlayer;
}

namespace player::decks {

// The deck takes the other deck's light picture and both beat timers start
// their count again together, so the two lights beat in step.
void ResyncBeatLights(frmPlayer& frm, int deck);
// A lit light goes to rest, its tapped beat dropped and its timer stopped;
// a light already at rest keeps its beat and timer.
void RestBeatLight(frmPlayer& frm, int deck);

}  // namespace player::decks
