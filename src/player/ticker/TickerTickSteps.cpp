#include "player/ticker/TickerTickSteps.h"

namespace player::ticker {

void LayoutStandbyTicker() {}
void DrawStandbyProgress(int, long, long, long) {}

}  // namespace player::ticker
