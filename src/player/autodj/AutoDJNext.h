// The Auto-DJ's hand-over between the decks: the fast tick records which
// deck a finished cross-fade freed, and the one-second tick asks for the next
// song for it a little later.
#pragma once
#include <QtGlobal>

#include "player/window/PlayerVariables.h"  // bAutoDJ

namespace player {
class frmPlayer;
}

namespace modVariables {

extern bool bAutoDJNextPending;  // a deck was freed and waits for its next song
// When it was freed, on the monotonic clock (seconds), so a hand-over just
// before midnight still runs out.
extern double sngAutoDJNextTime;
extern qint16 iAutoDJNextPlayer;  // the freed deck, 1 or 2

}  // namespace modVariables

namespace player::autodj {

// Loads the next song of the bound list, paused at its cue, into the freed
// deck iAutoDJNextPlayer, and takes its row out of a list the Auto-DJ
// consumes. Stops Auto-DJ when there is no song to give. A call made while
// one runs (the top-up lets window events run) returns at once.
void GetNewSongForAutoDJ(frmPlayer& frm);

}  // namespace player::autodj
