#include "player/panels/PointerWork.h"

namespace player::panels {

void TimeStripMouse(frmPlayer&, int, int, float) {}
void PitchNudgeMouseDown(frmPlayer&, int, int) {}
void PitchNudgeMouseUp(frmPlayer&, int, int) {}

}  // namespace player::panels
