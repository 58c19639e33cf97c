/*
 * Turns Auto-DJ off as a series of trapped steps. Its run and fade flags are cleared first, so no
 * tick acts on them while the panels and buttons change.
 */
#include "frame/Trap.h"
#include "player/autodj/AutoDJState.h"
#include "player/panels/ButtonStates.h"
#include "player/window/frmPlayer.h"

namespace player::autodj {

void DisableAutoDJ(frmPlayer& frm) {
  using namespace modVariables;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("DisableAutoDJ")};
  t.step([] { bAutoDJ = bFadeToP1 = bFadeToP2 = bAutoDJFadeStart = false; });
  t.step([&] { frm.picPLMenu()(126).hide(); });
  t.step([&] { frm.picPLMenu()(127).hide(); });
  t.step([] { AutoDJNotice(QStringLiteral("Auto-DJ disabled")); });
  // Cleared so that the headphone warning can be given again the next time Auto-DJ runs.
  t.step([] { bNotifiedOfAutoDJHeadphone = false; });
  t.step([&] { frm.picPLMenu()(125).setPicture(frm.imgTimerPics.ListImages(69).Picture); });
  t.step([&] { panels::ShowButtonValue(frm, 136, bAutoDJAllowed ? panels::kValueA : panels::kValueB); });
}

}  // namespace player::autodj
