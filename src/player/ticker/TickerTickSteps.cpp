#include "player/ticker/TickerTickSteps.h"

namespace player::ticker {

std::optional<QString> ShownMessageSubType(frmPlayer&) { return std::nullopt; }
void SetStandbyMessageColor(long) {}
void LayoutStandbyTicker() {}
void DrawStandbyProgress(int, long, long, long) {}

}  // namespace player::ticker
