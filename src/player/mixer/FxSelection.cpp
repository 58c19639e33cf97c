/*
 * Lays out a deck's effect panel for the chosen effect. TurnOnEffect takes the deck's FxDeck,
 * loads the read-outs, places the title strip, settings panel and current box at the deck's
 * offsets from picMain, and shows only the hot spots that belong to the effect. Every step runs
 * through a Trap named after the entry point, and the six public functions only fix the deck and
 * the effect.
 */
#include "player/mixer/FxSelection.h"

#include "frame/ErrorReporter.h"
#include "frame/Trap.h"
#include "player/mixer/FxDeck.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {
namespace {

// The order indexes the names array in TurnOnEffect, so the two must stay in step.
enum class Effect { Flanger, Echo, Brakes };

// Where the three boxes stand, from picMain's corner, in twips. Deck 2's
// panel is not a mirror of deck 1's: its boxes sit a little lower or higher.
struct Places {
  double titleLeft, titleTop, panelLeft, panelTop, boxLeft, boxTop;
};
// Indexed by the deck's index(): deck 1's places first, deck 2's second.
constexpr Places kPlaces[2] = {{1215, 7695, 795, 8130, 1200, 9510}, {12220, 7705, 11815, 8180, 12195, 9505}};

// A `picture` of 0 keeps the box's current picture. The box is raised before it is shown, so it
// lies over the deck's face.
void Place(frmPlayer& frm, int box, double left, double top, int picture) {
  controls::PictureBox& b = frm.picFXSettings(box);
  b.Move(frm.picMain->Left() + left, frm.picMain->Top() + top);
  if (picture) b.setPicture(frm.imgTimerPics.ListImages(picture).Picture);
  b.raise();
  b.show();
}

void TurnOnEffect(frmPlayer& frm, int number, Effect effect) {
  static const char* names[] = {"Flanger", "Echo", "Brakes"};
  const QString name = QString::fromLatin1(names[static_cast<int>(effect)]);
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("TurnOnPlayer%1%2").arg(number).arg(name)};
  const FxDeck x = FxOf(frm, number);
  t.step([&] { modErrorHandling::LogEvent(QStringLiteral("Turn On Player %1 %2").arg(number).arg(name)); });
  if (x.d.lngChannel == 0) return;

  auto& label = frm.lblFXSettings;
  const Places& at = kPlaces[x.d.index()];
  // These are the brakes' defaults, the brakes title strip and the brake-choice panel; the flanger
  // and echo branch replaces both.
  int titlePicture = x.picBrakes(), panelPicture = x.picBrakeChoice();
  if (effect == Effect::Brakes) {
    // A brake's current read-out starts at 0 percent; its peak read-out is hidden below and left
    // as it is.
    t.step([&] { label(x.lblCurrent()).setCaption(PercentCaption(0)); });
  } else {
    const bool flanger = effect == Effect::Flanger;
    // Flanger and echo each show their own current amount from the deck state and their own peak
    // from FxDeck, so switching effects brings back that effect's values.
    t.step([&] { label(x.lblCurrent()).setCaption(PercentCaption(flanger ? x.d.s.iFlangerCurr : x.d.s.iEchoCurr)); });
    t.step([&] { label(x.lblPeak()).setCaption(PercentCaption(flanger ? x.iFlangerPeak : x.iEchoPeak)); });
    titlePicture = flanger ? x.picFlanger() : x.picEcho();
    panelPicture = x.picPeak();
  }
  t.step([&] { Place(frm, x.title(), at.titleLeft, at.titleTop, titlePicture); });
  t.step([&] { Place(frm, x.panel(), at.panelLeft, at.panelTop, panelPicture); });
  t.step([&] { Place(frm, x.currentBox(), at.boxLeft, at.boxTop, 0); });
  const bool brakes = effect == Effect::Brakes;
  // Peak, minus and plus show only for flanger and echo, and manual, auto and brake type only for
  // brakes, so each call hides the other effect's hot spots.
  for (int peak : {x.lblPeak(), x.lblMinus(), x.lblPlus()}) t.step([&] { label(peak).setVisible(!brakes); });
  for (int brake : {x.lblManual(), x.lblAuto(), x.lblBrakeType()}) t.step([&] { label(brake).setVisible(brakes); });
}

}  // namespace

void TurnOnPlayer1Flanger(frmPlayer& frm) { TurnOnEffect(frm, 1, Effect::Flanger); }
void TurnOnPlayer1Echo(frmPlayer& frm) { TurnOnEffect(frm, 1, Effect::Echo); }
void TurnOnPlayer1Brakes(frmPlayer& frm) { TurnOnEffect(frm, 1, Effect::Brakes); }
void TurnOnPlayer2Flanger(frmPlayer& frm) { TurnOnEffect(frm, 2, Effect::Flanger); }
void TurnOnPlayer2Echo(frmPlayer& frm) { TurnOnEffect(frm, 2, Effect::Echo); }
void TurnOnPlayer2Brakes(frmPlayer& frm) { TurnOnEffect(frm, 2, Effect::Brakes); }

}  // namespace player::mixer
