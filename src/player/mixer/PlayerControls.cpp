#include "player/mixer/PlayerControls.h"

#include "frame/ErrorReporter.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {
namespace {

void TurnOn(frmPlayer& frm, decks::DeckState& deck, int jog, int rest, const QString& event) {
  modErrorHandling::LogEvent(event);
  if (!deck.bControlsOff) return;
  deck.bControlsOff = false;
  frm.picJog(jog).setPicture(frm.imgJog.ListImages(rest).Picture);
}

}  // namespace

void TurnOnPlayer1Controls(frmPlayer& frm) {
  TurnOn(frm, frm.DeckP1, 0, 1, QStringLiteral("Turn On Player 1 Controls"));
}

void TurnOnPlayer2Controls(frmPlayer& frm) {
  TurnOn(frm, frm.DeckP2, 1, 5, QStringLiteral("Turn On Player 2 Controls"));
}

}  // namespace player::mixer
