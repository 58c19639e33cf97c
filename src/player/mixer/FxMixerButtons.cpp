#include "player/mixer/FxMixerButtons.h"

#include "frame/Trap.h"
#include "player/mixer/Crossfade.h"
#include "player/window/Knobs.h"
#include "player/window/PlayerVariables.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {
namespace {

void Open(frmPlayer& frm, controls::PictureBox& panel, double height, double width, double top, double left,
          frame::Trap& t) {
  t.step([&] { panel.setHeight(height); });
  t.step([&] { panel.setWidth(width); });
  t.step([&] { panel.setTop(frm.picMain->Top() + top); });
  t.step([&] { panel.setLeft(frm.picMain->Left() + left); });
  t.step([&] { panel.raise(); });
}

// A deck's Player Options menu opens outwards beside its button, down to
// the button's foot: deck 1's ends at its button's left edge, deck 2's
// begins at its button's right edge.
void PlayerOptions(frmPlayer& frm, int deck, frame::Trap& t) {
  if ((deck == 1 ? frm.DeckP1 : frm.DeckP2).sFilename.isEmpty()) return;
  controls::PictureBox& menu = frm.picFXMenu(deck == 1 ? 4 : 5);
  if (menu.Visible()) {
    t.step([&] { menu.hide(); });
    return;
  }
  Open(frm, menu, 4050, 2640, 5640, deck == 1 ? 2325 : 10290, t);
  t.step([&] { menu.show(); });
}

void AutoDJOptions(frmPlayer& frm, frame::Trap& t) {
  controls::PictureBox& menu = frm.picPLMenu()(126);
  if (!menu.Visible()) {
    Open(frm, menu, 2100, 2640, 6240, 6330, t);
    t.step([&] { menu.setPicture(frm.imgTimerPics.ListImages(modVariables::bAutoDJ ? 72 : 71).Picture); });
    t.step([&] { menu.show(); });
    return;
  }
  t.step([&] { menu.hide(); });
  t.step([&] { frm.picPLMenu()(127).hide(); });
  // The panels lay over the pitch sliders: their knobs are painted again.
  t.step([&] { PaintKnob(frm.picPitch(0), frm.picSLider(0).Picture(), 75, frm.iP1PitchY); });
  t.step([&] { PaintKnob(frm.picPitch(1), frm.picSLider(0).Picture(), 35, frm.iP2PitchY); });
}

}  // namespace

void MixerButton(frmPlayer& frm, int Index) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("picPLMenu_Click")};
  switch (Index) {
    case 122: return PlayerOptions(frm, 1, t);
    case 123: return PlayerOptions(frm, 2, t);
    case 124:
      t.step([&] { CrossfadeCentre(frm); });
      return;
    case 125: return AutoDJOptions(frm, t);
    default: return;
  }
}

}  // namespace player::mixer
