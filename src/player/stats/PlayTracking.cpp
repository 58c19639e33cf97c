#include "player/stats/PlayTracking.h"

namespace player::stats {

void CheckPlayer1Time(frmPlayer&, int) {}
void CheckPlayer2Time(frmPlayer&, int) {}

}  // namespace player::stats
