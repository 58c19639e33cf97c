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

// Loads the next song of the Auto-DJ source into the freed deck. Does
// nothing yet; the Auto-DJ's song choice fills it.
void GetNewSongForAutoDJ(frmPlayer& frm);

}  // namespace player::autodj
