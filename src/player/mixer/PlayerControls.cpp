/*
 * Switches a deck's face between the transport view and the effect view by showing and hiding that
 * deck's controls only. FxOf picks the deck's controls from the number 1 or 2. Each change runs as
 * a step of a Trap named after the public procedure. bControlsOff is the one piece of state kept
 * here, set outside the steps and just before the Player Controls menu closes.
 */
#include "player/mixer/PlayerControls.h"

#include "frame/ErrorReporter.h"
#include "frame/Trap.h"
#include "player/mixer/FxDeck.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {
namespace {

// Shows or hides the deck's Cue and Play zones. Deck 2's Play zone 8 belongs
// to both views: neither switch touches it.
void TransportZones(frmPlayer& frm, int number, bool visible) {
  // The chosen deck's Play zones and its Cue zones (the lblPlayerNStop arrays).
  auto& play = number == 1 ? frm.lblPlayer1Play : frm.lblPlayer2Play;
  auto& cue = number == 1 ? frm.lblPlayer1Stop : frm.lblPlayer2Stop;
  play.Each([&](int index, controls::Label& zone) {
    if (number == 2 && index == 8) return;
    zone.setVisible(visible);
  });
  cue.Each([&](int, controls::Label& zone) { zone.setVisible(visible); });
}

// Hides the transport parts in a fixed order, swaps the jog wheel to its effect face, then marks
// the deck as in the effect view.
void TurnOff(frmPlayer& frm, int number) {
  const FxDeck x = FxOf(frm, number);
  const int i = x.d.index();
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("TurnOffPlayer%1Controls").arg(number)};
  t.step([&] { modErrorHandling::LogEvent(QStringLiteral("Turn Off Player %1 Controls").arg(number)); });
  t.step([&] { frm.picSongProg(i).hide(); });
  t.step([&] { TransportZones(frm, number, false); });
  t.step([&] { frm.picPlayerTimes(i).hide(); });
  t.step([&] { frm.picBPM(i).hide(); });
  // The jog picture comes from imgJog at the index FxDeck gives for the effect face. TurnOn puts
  // the resting face back.
  t.step([&] { frm.picJog(i).setPicture(frm.imgJog.ListImages(x.jogEffectFace()).Picture); });
  t.step([&] { frm.picPlayerStatus(i).hide(); });
  x.d.s.bControlsOff = true;
  t.step([&] { frm.picFXMenu(x.controlsMenu()).hide(); });
}

// The reverse of TurnOff: shows the transport parts again, closes the effect boxes and menus, and
// restores the resting jog face last.
void TurnOn(frmPlayer& frm, int number) {
  const FxDeck x = FxOf(frm, number);
  const int i = x.d.index();
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("TurnOnPlayer%1Controls").arg(number)};
  t.step([&] { modErrorHandling::LogEvent(QStringLiteral("Turn On Player %1 Controls").arg(number)); });
  // The position bar tells the view: only these switches change it.
  if (frm.picSongProg(i).Visible()) return;
  t.step([&] { frm.picSongProg(i).show(); });
  t.step([&] { TransportZones(frm, number, true); });
  // The effect view's title, panel and current-setting boxes all close before the flag is cleared.
  for (int box : {x.title(), x.panel(), x.currentBox()}) t.step([&] { frm.picFXSettings(box).hide(); });
  x.d.s.bControlsOff = false;
  t.step([&] { frm.picFXMenu(x.controlsMenu()).hide(); });
  // Only deck 2 also has a brake-type menu to close.
  if (number == 2) t.step([&] { frm.picFXMenu(x.brakeMenu()).hide(); });
  t.step([&] { frm.picPlayerTimes(i).show(); });
  t.step([&] { frm.picBPM(i).show(); });
  t.step([&] { frm.picPlayerStatus(i).show(); });
  t.step([&] { frm.picJog(i).setPicture(frm.imgJog.ListImages(x.jogFace()).Picture); });
}

}  // namespace

// The public entry points only fix the deck number.
void TurnOffPlayer1Controls(frmPlayer& frm) { TurnOff(frm, 1); }
void TurnOffPlayer2Controls(frmPlayer& frm) { TurnOff(frm, 2); }
void TurnOnPlayer1Controls(frmPlayer& frm) { TurnOn(frm, 1); }
void TurnOnPlayer2Controls(frmPlayer& frm) { TurnOn(frm, 2); }

}  // namespace player::mixer
