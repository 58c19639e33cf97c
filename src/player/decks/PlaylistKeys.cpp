/*
 * Song-list key handlers that take a key code and do nothing with it.
 */
#include "player/decks/PlaylistKeys.h"

namespace player::decks {

void PlaylistKeyDown(frmPlayer&, int) {}
void PlaylistKeyUp(frmPlayer&, int) {}

}  // namespace player::decks
