// The loop editor's pre-listening on the headphones, as the decks' loop
// check runs it. The least form until the loop editor comes: nothing to skip.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::songinfo {

// Sends the pre-listened loop back to its start near its stop.
void CheckForSongInfoLoopSkipping(frmPlayer& frm);

}  // namespace player::songinfo
