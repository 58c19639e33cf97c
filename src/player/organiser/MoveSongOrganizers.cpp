#include "player/organiser/MoveSongOrganizers.h"

namespace player::organiser {

void LoadMoveSongOrganizers() {}

}  // namespace player::organiser
