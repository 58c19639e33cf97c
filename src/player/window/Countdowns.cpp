#include "player/window/Countdowns.h"

namespace player::countdowns {

void ShutDownCountdown(frmPlayer&) {}
void YesNoCountdown(frmPlayer&) {}
void CommandModeCountdown(frmPlayer&) {}

}  // namespace player::countdowns
