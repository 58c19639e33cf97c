/*
 * Routes the pointer events of the panel buttons. The time strips (61, 80) and the dragged panels
 * (149, 158) hand press and move to their own handlers and never change their picture here. Every
 * other button gets its pressed or released image from PutLook, and the pitch nudges and list
 * buttons also pass press and release on to their work. Each piece runs as its own step of a
 * frame::Trap named after the handler.
 */
#include "player/panels/PointerFrame.h"

#include "frame/Trap.h"
#include "player/mixer/PitchButtons.h"
#include "player/panels/ButtonStates.h"
#include "player/panels/DraggedPanels.h"
#include "player/panels/HoldButtons.h"
#include "player/panels/PanelLooks.h"
#include "player/panels/PointerWork.h"
#include "player/window/PlayerVariables.h"
#include "player/window/frmPlayer.h"

namespace player::panels {
namespace {

// Buttons gives imgButtons and TimerPics gives imgTimerPics; a look names the list its pair lives
// in.
const pictures::ImageList& ListOf(frmPlayer& frm, ImageList list) {
  return list == ImageList::Buttons ? frm.imgButtons : frm.imgTimerPics;
}

// Puts picture number `image` of `list` on picPLMenu(Index); the caller picks the number from a
// look's pair or a state button's value.
void Show(frmPlayer& frm, int Index, const pictures::ImageList& list, int image) {
  frm.picPLMenu()(Index).setPicture(list.ListImages(image).Picture);
}

// Deck 1's arrows (94, 96) and deck 2's (97, 99) get a look and also pass press and release to the
// mixer.
bool IsPitchNudge(int Index) { return Index == 94 || Index == 96 || Index == 97 || Index == 99; }
// Indexes 144 to 147 inclusive.
bool IsListButton(int Index) { return Index >= 144 && Index <= 147; }

// The look of a press (pressed) or of a release (released).
void PutLook(frmPlayer& frm, int Index, bool pressed) {
  // The refresh indicator stands where Refresh Songs' picture was.
  if (Index == 106 && frm.bRefreshingSongs) return;
  if (IsStateButton(Index)) {
    const int value = ButtonValue(frm, Index);
    if (Index == 136 && value == kAutoDJIsOn) return;  // no pressed form
    // The pair follows the value read at this moment: if ReleasedImageOf gives 40, a press shows
    // 41 and the release shows 40.
    Show(frm, Index, frm.imgButtons, ReleasedImageOf(Index, value) + (pressed ? 1 : 0));
    return;
  }
  // The Auto-DJ button's released face follows Auto-DJ; its pressed one does not.
  if (Index == 125 && !pressed && modVariables::bAutoDJ) {
    // Only on release: a press skips this branch and takes the table's pressed image, so the
    // button looks pressed while held whatever Auto-DJ is.
    Show(frm, Index, frm.imgButtons, 27);
    return;
  }
  // An Index without a look, such as 0, keeps whatever picture it has.
  const std::optional<Look> look = LookOf(Index);
  if (look) Show(frm, Index, ListOf(frm, look->List), look->Released + (pressed ? 1 : 0));
}

}  // namespace

void picPLMenu_MouseDown(frmPlayer& frm, int Index, int Button, int, float X, float Y) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("picPLMenu_MouseDown")};
  if (Index == 61 || Index == 80) {
    t.step([&] { TimeStripMouse(frm, Index, Button, X); });
    return;
  }
  if (Index == 149 || Index == 158) {
    t.step([&] { DragPanelMouseDown(frm, Index, Button, X, Y); });
    return;
  }
  // Deck 1's pitch arrows take the left button only, look and all.
  if ((Index == 94 || Index == 96) && Button != 1) return;
  // The look comes first, so the pressed image is set before the nudge or list work starts.
  t.step([&] { PutLook(frm, Index, true); });
  if (IsPitchNudge(Index)) t.step([&] { mixer::PitchNudgeMouseDown(frm, Index, Button); });
  if (IsListButton(Index)) t.step([&] { ListButtonMouseDown(frm, Index, Button); });
}

// A move never changes a look, so a press dragged off its button keeps the pressed image until the
// release.
void picPLMenu_MouseMove(frmPlayer& frm, int Index, int Button, int, float X, float Y) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("picPLMenu_MouseMove")};
  if (Index == 61 || Index == 80) t.step([&] { TimeStripMouse(frm, Index, Button, X); });
  else if (Index == 159) t.step([&] { HelpSearchMouseMove(frm, X, Y); });
  else if (Index == 149 || Index == 158) t.step([&] { DragPanelMouseMove(frm, Index, Button, X, Y); });
}

void picPLMenu_MouseUp(frmPlayer& frm, int Index, int Button, int, float, float) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("picPLMenu_MouseUp")};
  // The nudge release runs before the dragged-panel check and the look, for every nudge, even a
  // deck 1 arrow whose press was ignored.
  if (IsPitchNudge(Index)) t.step([&] { mixer::PitchNudgeMouseUp(frm, Index, Button); });
  if (Index == 149 || Index == 158) {
    t.step([&] { DragPanelMouseUp(frm, Index); });
    return;
  }
  // Runs for every button but the dragged panels, including presses that set no look.
  t.step([&] { PutLook(frm, Index, false); });
  if (IsListButton(Index)) t.step([&] { ListButtonMouseUp(frm, Index, Button); });
}

}  // namespace player::panels
