// The decks' Play/Pause: a paused deck starts, a playing deck pauses.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::decks {

void PlayP1(frmPlayer& frm);
void PlayP2(frmPlayer& frm);

}  // namespace player::decks
