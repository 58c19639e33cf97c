/*
 * Defines the day-box selection load with an empty body: choosing a day changes neither list.
 */
#include "player/stats/PlayHistoryDays.h"

namespace player::stats {

void LoadSelectedPlayHistory(frmPlayer&) {}

}  // namespace player::stats
