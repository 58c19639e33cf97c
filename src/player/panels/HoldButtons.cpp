#include "player/panels/HoldButtons.h"

#include <QGuiApplication>

#include "lists/RowSnapshot.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/ProgramState.h"
#include "player/views/MainPlaylistScroll.h"
#include "player/window/frmPlayer.h"

namespace modVariables {
bool bScrollUpHeld = false;
double sngScrollUpTime = 0;
bool bScrollDownHeld = false;
double sngScrollDownTime = 0;
}  // namespace modVariables

namespace player::panels {
namespace {

constexpr int kUp = 146, kDown = 147;

// The list shown, when it has a selected row.
controls::ListView* ListWithSelection(frmPlayer& frm) {
  controls::ListView* shown = frm.Playlists().GetVisibleList();
  if (!shown || !shown->SelectedItem()) return nullptr;
  return shown;
}

bool& Held(int Index) { return Index == kUp ? modVariables::bScrollUpHeld : modVariables::bScrollDownHeld; }
double& PressTime(int Index) { return Index == kUp ? modVariables::sngScrollUpTime : modVariables::sngScrollDownTime; }

}  // namespace

HoldStep HoldStepAfter(double seconds) {
  if (seconds > 30) return {true, true, 50};
  if (seconds > 20) return {true, true, 12};
  if (seconds > 15) return {true, true, 8};
  if (seconds > 10) return {true, true, 4};
  if (seconds > 5) return {true, true, 2};
  if (seconds > 0.7) return {true, false, 0};
  return {};
}

void ListButtonMouseDown(frmPlayer& frm, int Index, int Button) {
  if (Index == 144 || Index == 145) {
    // The pressed look is put on before the pump, not after it: a release
    // that the pump delivers would otherwise be followed by the pressed
    // look, and the button would stay drawn pressed with no button down.
    frm.picPLMenu()(100).hide();
    platform::DoEvents();
    return;
  }
  const bool up = Index == kUp;
  if (Button == 1) return views::ScrollMainPlaylist(frm, up);
  if (Button != 2) return;
  controls::ListView* list = ListWithSelection(frm);
  if (!list) return;  // nothing chosen: no move, no message, no hold
  frm.Playlists().MoveCurrentSong(up, false, 0);
  PressTime(Index) = platform::clock().Monotonic();
  Held(Index) = true;
}

void ListButtonMouseUp(frmPlayer&, int Index, int) {
  if (Index == kUp || Index == kDown) Held(Index) = false;
}

void HeldMoveButtonRepeat(frmPlayer& frm) {
  // A release the window never saw (the pointer was taken away) ends the
  // hold as soon as no mouse button is down.
  if (QGuiApplication::mouseButtons() == Qt::NoButton)
    modVariables::bScrollDownHeld = modVariables::bScrollUpHeld = false;
  for (int Index : {147, 146}) {
    const bool up = Index == 146;
    if (!(up ? modVariables::bScrollUpHeld : modVariables::bScrollDownHeld)) continue;
    const double pressed = up ? modVariables::sngScrollUpTime : modVariables::sngScrollDownTime;
    const HoldStep step = HoldStepAfter(platform::clock().Monotonic() - pressed);
    if (!step.move) continue;
    // The selection may have gone: nothing moves and no message is given.
    // A list whose songs cannot move refuses again at each repeat.
    controls::ListView* shown = frm.Playlists().GetVisibleList();
    if (!shown || !shown->SelectedItem()) continue;
    frm.Playlists().MoveCurrentSong(up, step.byCount, step.rows);
  }
}

}  // namespace player::panels

namespace {
const bool registered = platform::OnResetProgramState([] {
  modVariables::bScrollUpHeld = modVariables::bScrollDownHeld = false;
  modVariables::sngScrollUpTime = modVariables::sngScrollDownTime = 0;
});
}  // namespace
