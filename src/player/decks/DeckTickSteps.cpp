#include "player/decks/DeckTickSteps.h"

namespace player::decks {

void AutoDJHandOver(frmPlayer&) {}
void CheckEndOfSong(frmPlayer&, int) {}

}  // namespace player::decks
