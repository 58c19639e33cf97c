#include "player/decks/DeckTickSteps.h"

namespace player::decks {

void CheckLoops(frmPlayer&) {}
void AutoDJHandOver(frmPlayer&) {}
void CheckEndOfSong(frmPlayer&, int) {}

}  // namespace player::decks
