#include "player/organiser/MoveSongs.h"

namespace player::organiser {

void ManagePlaylists(frmPlayer&) {}
void StartMovingFiles(frmPlayer&) {}

}  // namespace player::organiser
