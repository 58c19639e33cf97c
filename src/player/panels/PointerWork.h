// The cue and loop time strips (61, 80) under the pointer: a press or a
// drag seeks the page's song. The pointer frame's other held buttons have
// their work in their own files: the pitch nudges in mixer/PitchButtons.h,
// the list buttons in HoldButtons.h, the dragged panels in DraggedPanels.h.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::panels {

void TimeStripMouse(frmPlayer& frm, int Index, int Button, float X);

}  // namespace player::panels
