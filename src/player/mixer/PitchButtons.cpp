#include "player/mixer/PitchButtons.h"

#include <cmath>

#include "player/mixer/Pitch.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {
namespace {

constexpr double kNudge = 3000;
constexpr double kKnobOffset = 1300;

int DeckOfButton(int Index) { return Index <= 96 ? 0 : 1; }
bool BendsUp(int Index) { return Index == 94 || Index == 97; }

// The rate as a whole number of hertz, halves away from zero.
float Whole(double hertz) { return static_cast<float>(std::round(hertz)); }

void SetPitch(frmPlayer& frm, int deck, double hertz) {
  picPitch_MouseMove(frm, deck, 1, 0, PitchKnobColumn(deck), Whole(hertz));
}

}  // namespace

void PitchNudgeMouseDown(frmPlayer& frm, int Index, int Button) {
  // Deck 1's arrows bend for the left button only (the frame shows no
  // pressed look for another); deck 2's for any button.
  if (DeckOfButton(Index) == 0 && Button != 1) return;
  const int deck = DeckOfButton(Index);
  decks::DeckState& state = deck == 0 ? frm.DeckP1 : frm.DeckP2;
  if (state.sFilename.isEmpty()) return;
  double& knob = deck == 0 ? frm.iP1PitchY : frm.iP2PitchY;
  state.bPitchReturn = false;
  const double before = knob + kKnobOffset;
  frm.dblPitchBeforeNudge[deck] = before;
  frm.bPitchNudged[deck] = true;
  knob = BendsUp(Index) ? before - kNudge : before + kNudge;
  SetPitch(frm, deck, knob);
}

void PitchNudgeMouseUp(frmPlayer& frm, int Index, int) {
  const int deck = DeckOfButton(Index);
  // Only a release that ends this deck's own bend puts a rate back: a
  // release after a press that bent nothing leaves the pitch alone.
  if (!frm.bPitchNudged[deck]) return;
  frm.bPitchNudged[deck] = false;
  if ((deck == 0 ? frm.DeckP1 : frm.DeckP2).sFilename.isEmpty()) return;
  double& knob = deck == 0 ? frm.iP1PitchY : frm.iP2PitchY;
  knob = frm.dblPitchBeforeNudge[deck];
  SetPitch(frm, deck, knob);
}

void EndPitchNudge(frmPlayer& frm, int deck) { frm.bPitchNudged[deck] = false; }

void PitchReturnButton(frmPlayer& frm, int Index) {
  const int deck = Index == 95 ? 0 : 1;
  decks::DeckState& state = deck == 0 ? frm.DeckP1 : frm.DeckP2;
  if (state.sFilename.isEmpty()) return;
  state.bPitchReturn = false;
  double& knob = deck == 0 ? frm.iP1PitchY : frm.iP2PitchY;
  knob = 44100;
  SetPitch(frm, deck, knob);
}

}  // namespace player::mixer
