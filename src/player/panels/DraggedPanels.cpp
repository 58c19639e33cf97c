#include "player/panels/DraggedPanels.h"

#include <algorithm>

#include "platform/ProgramState.h"
#include "player/panels/Commands.h"
#include "player/window/frmPlayer.h"

namespace player::panels {
namespace {

// Twips of the panel that stay in the window. A panel dropped wholly outside
// could never be taken again: the event log comes back where it was dropped,
// so it, its options and its OK button would be out of reach for the session.
constexpr double kKeepInside = 300;

// The panel being dragged (0: none) and where on it the pointer took it.
struct Drag {
  int Index = 0;
  double X = 0, Y = 0;
};
Drag drag;
const bool registered = platform::OnResetProgramState([] { drag = {}; });

void MoveKeptInside(controls::PictureBox& panel, double left, double top) {
  const QWidget* in = panel.parentWidget();
  if (in) {
    const double width = in->width() * 15.0, height = in->height() * 15.0;
    left = std::clamp(left, kKeepInside - panel.Width(), std::max(kKeepInside - panel.Width(), width - kKeepInside));
    top = std::clamp(top, 0.0, std::max(0.0, height - kKeepInside));
  }
  panel.Move(left, top);
}

}  // namespace

void DragPanelMouseDown(frmPlayer& frm, int Index, int, float X, float Y) {
  frm.picPLMenu()(Index).raise();
  drag = {Index, X, Y};
}

void DragPanelMouseMove(frmPlayer& frm, int Index, int Button, float X, float Y) {
  if (drag.Index != Index || Button == 0) return;
  controls::PictureBox& panel = frm.picPLMenu()(Index);
  // X and Y are in the panel's twips: the pointer moved by their distance
  // from where it took the panel.
  MoveKeptInside(panel, panel.Left() + (X - drag.X), panel.Top() + (Y - drag.Y));
}

void DragPanelMouseUp(frmPlayer& frm, int Index) {
  drag = {};
  frm.picPLMenu()(Index).raise();
  frm.Form_Paint();
}

void HelpSearchMouseMove(frmPlayer& frm, float, float) { frm.Form_Paint(); }

void EventLogCloseButton(frmPlayer& frm) { frm.picPLMenu()(149).hide(); }

}  // namespace player::panels
