// The event-log panel (149) and the help viewer (158) follow the pointer
// while a mouse button is held on their own surface. The drag is driven by
// the panel's mouse events (no loop waits for the release), and the panel
// always keeps 300 twips inside the window, so it can be taken again.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::panels {

void DragPanelMouseDown(frmPlayer& frm, int Index, int Button, float X, float Y);
void DragPanelMouseMove(frmPlayer& frm, int Index, int Button, float X, float Y);
void DragPanelMouseUp(frmPlayer& frm, int Index);
// The help viewer's search button (159): a move over it repaints the window.
void HelpSearchMouseMove(frmPlayer& frm, float X, float Y);

}  // namespace player::panels
