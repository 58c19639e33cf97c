// The one-second tick's play tracking of each deck: the key lock after the
// set seconds of play past the cue, the unlock at the set share of the song,
// and the play counted once a load when it passes 45 percent of the song,
// recorded by one fixed chain (play count, day log and song links, play
// history, row colours, Most Played, New Songs date).
#pragma once

namespace player {
class frmPlayer;
}

namespace player::stats {

void CheckPlayer1Time(frmPlayer& frm, int deck);
void CheckPlayer2Time(frmPlayer& frm, int deck);

}  // namespace player::stats
