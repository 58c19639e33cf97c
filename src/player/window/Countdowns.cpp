/*
 * Both countdown steps take the window and return without acting.
 */
#include "player/window/Countdowns.h"

namespace player::countdowns {

void ShutDownCountdown(frmPlayer&) {}
void YesNoCountdown(frmPlayer&) {}

}  // namespace player::countdowns
