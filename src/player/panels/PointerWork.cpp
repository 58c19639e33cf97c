#include "player/panels/PointerWork.h"

namespace player::panels {

void TimeStripMouse(frmPlayer&, int, int, float) {}
void ListButtonMouseDown(frmPlayer&, int, int) {}
void ListButtonMouseUp(frmPlayer&, int, int) {}
void DragPanelMouseDown(frmPlayer&, int, int, float, float) {}
void DragPanelMouseUp(frmPlayer&, int) {}
void HelpSearchMouseMove(frmPlayer&, float, float) {}

}  // namespace player::panels
