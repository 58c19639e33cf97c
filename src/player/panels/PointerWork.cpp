#include "player/panels/PointerWork.h"

namespace player::panels {

void TimeStripMouse(frmPlayer&, int, int, float) {}

}  // namespace player::panels
