#include "player/mixer/FxSettings.h"

#include "frame/Trap.h"
#include "player/mixer/BrakeAuto.h"
#include "player/mixer/FxDeck.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {
namespace {

// The peak moves in steps of 5 within 0 to 100 and pulls the current amount
// down with it; the next jog step applies the bound. While an automatic
// brake writes its progress into the current read-out (the DJ picked the
// flanger or echo meanwhile), the read-out is the brake's: only the peak
// moves.
void Peak(frmPlayer& frm, const FxDeck& x, bool up, frame::Trap& t) {
  auto& label = frm.lblFXSettings;
  int peak = 0, current = 0;
  if (!t.step([&] { peak = ReadPercent(label(x.lblPeak()).Caption()); })) return;
  const bool brakeReadout = !HoldsPercent(label(x.lblCurrent()).Caption());
  if (!brakeReadout && !t.step([&] { current = ReadPercent(label(x.lblCurrent()).Caption()); })) return;
  if (!up && peak > 0) peak -= 5;
  if (up && peak < 99) peak += 5;
  if (!brakeReadout && current > peak) t.step([&] { label(x.lblCurrent()).setCaption(PercentCaption(peak)); });
  t.step([&] { label(x.lblPeak()).setCaption(PercentCaption(peak)); });
}

// The manual brake switched on or off; off puts the deck back to 44100 Hz
// whatever its pitch slider says.
void ManualBrake(frmPlayer& frm, const FxDeck& x, frame::Trap& t) {
  controls::PictureBox& panel = frm.picFXSettings(x.panel());
  const auto picture = [&](int number) { return frm.imgTimerPics.ListImages(number).Picture; };
  if (panel.Picture() == picture(x.picManualBrake())) {
    t.step([&] { panel.setPicture(picture(x.picBrakeChoice())); });
    decks::DeckSound sound = x.d.sound();
    t.step([&] { sound.FSOUND_SetFrequency(x.d.lngChannel, 44100); });
    t.step([&] { sound.FSOUND_SetFrequency(x.d.lngChannelB, 44100); });
  } else if (panel.Picture() == picture(x.picBrakeChoice())) {
    t.step([&] { panel.setPicture(picture(x.picManualBrake())); });
  } else {
    return;
  }
  t.step([&] { frm.lblFXSettings(x.lblCurrent()).setCaption(PercentCaption(0)); });
  t.step([&] { frm.lblFXSettings(x.lblBrakeType()).setCaption(QStringLiteral("None Sel.")); });
}

void OpenBrakeMenu(frmPlayer& frm, const FxDeck& x, frame::Trap& t) {
  controls::PictureBox& menu = frm.picFXMenu(x.brakeMenu());
  t.step([&] { menu.Move(frm.picMain->Left() + (x.one() ? 2235 : 11735), frm.picMain->Top() + 6880, 2640, 2175); });
  t.step([&] { menu.raise(); });
  t.step([&] { menu.show(); });
}

}  // namespace

void lblFXSettings_Click(frmPlayer& frm, int Index) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("lblFXSettings_Click")};
  if (Index < 0 || Index > 13) return;
  const FxDeck x = FxOf(frm, Index <= 6 ? 1 : 2);
  if (Index == x.lblMinus() || Index == x.lblPlus()) {
    Peak(frm, x, Index == x.lblPlus(), t);
  } else if (Index == x.lblManual()) {
    ManualBrake(frm, x, t);
  } else if (Index == x.lblAuto()) {
    OpenBrakeMenu(frm, x, t);
  } else if (Index == x.lblBrakeType()) {
    const QString type = frm.lblFXSettings(Index).Caption();
    if (type == QLatin1String("None Sel.")) return;
    t.step([&] { x.one() ? ActivateP1AutoBrake(frm, type) : ActivateP2AutoBrake(frm, type); });
  }
}

}  // namespace player::mixer
