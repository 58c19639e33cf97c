// The one-second tick's play tracking of each deck: the key lock after the
// set seconds, the unlock at the set share of the song and the play counted
// at 45 percent. Does nothing yet; the play statistics fill it.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::stats {

void CheckPlayer1Time(frmPlayer& frm, int deck);
void CheckPlayer2Time(frmPlayer& frm, int deck);

}  // namespace player::stats
