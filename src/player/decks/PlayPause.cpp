#include "player/decks/PlayPause.h"

namespace player::decks {

// Filled by the decks' play and pause.
void PlayP1(frmPlayer&) {}
void PlayP2(frmPlayer&) {}

}  // namespace player::decks
