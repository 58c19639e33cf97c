#include "player/organiser/iPod.h"

namespace player::organiser {

void AddiPodRefresh(frmPlayer&) {}

}  // namespace player::organiser
