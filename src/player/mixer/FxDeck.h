// One deck as the effect code sees it: its deck record, its mixer state and
// the numbers of its effect panel's controls and pictures. Deck 1 and deck 2
// run the same code on their own FxDeck.
#pragma once
#include <QString>

#include "player/decks/Deck.h"
#include "player/window/FxDeckState.h"

namespace player {
class frmPlayer;
}

namespace player::mixer {

struct FxDeck {
  decks::Deck d;
  FxDeckState& fx;
  int& iFlangerPeak;
  int& iEchoPeak;

  int number() const { return d.number; }
  bool one() const { return d.number == 1; }
  // picFXSettings: the title strip, the settings panel, the current box.
  int title() const { return one() ? 0 : 3; }
  int panel() const { return one() ? 1 : 4; }
  int currentBox() const { return one() ? 2 : 5; }
  // lblFXSettings: the read-outs, the peak buttons, the brake buttons and
  // the brake type caption.
  int lblCurrent() const { return one() ? 0 : 13; }
  int lblPeak() const { return one() ? 1 : 8; }
  int lblMinus() const { return one() ? 2 : 9; }
  int lblPlus() const { return one() ? 3 : 10; }
  int lblManual() const { return one() ? 4 : 11; }
  int lblAuto() const { return one() ? 5 : 12; }
  int lblBrakeType() const { return one() ? 6 : 7; }
  // imgTimerPics: the title strips, the peak panel and the brake panels.
  int picFlanger() const { return one() ? 37 : 44; }
  int picEcho() const { return one() ? 38 : 45; }
  int picBrakes() const { return one() ? 39 : 46; }
  int picPeak() const { return one() ? 40 : 47; }
  int picBrakeChoice() const { return one() ? 41 : 48; }
  int picManualBrake() const { return one() ? 42 : 49; }
  int picBrakeArmed() const { return one() ? 43 : 50; }
  // picFXMenu: the Player Controls menu, the brake-type menu, Player Options.
  int controlsMenu() const { return one() ? 0 : 1; }
  int brakeMenu() const { return one() ? 2 : 3; }
  int optionsMenu() const { return one() ? 4 : 5; }
  // imgJog: the transport face and the effect face.
  int jogFace() const { return one() ? 1 : 5; }
  int jogEffectFace() const { return one() ? 9 : 13; }
  QString player() const { return QStringLiteral("Player %1").arg(d.number); }
};

FxDeck FxOf(frmPlayer& frm, int number);
// The other deck's number.
inline int Other(int number) { return number == 1 ? 2 : 1; }

// A percentage caption: the amount and "%" ("37%").
QString PercentCaption(int amount);
// A percentage caption read back: every "%" removed, the rest rounded to a
// whole 16-bit number. A caption that holds no number raises error 13.
int ReadPercent(const QString& caption);
// The caption reads back as a percentage: false while an automatic brake
// writes its progress ("Wait..", "Vol: 87%") there.
bool HoldsPercent(const QString& caption);

// The deck's effect view is shown (its effect controls are on).
bool EffectViewOn(frmPlayer& frm, int number);

}  // namespace player::mixer
