#include "player/window/Countdowns.h"

namespace player::countdowns {

void CommandModeCountdown(frmPlayer&) {}

}  // namespace player::countdowns
