#include "player/mixer/PitchReturnStep.h"

#include "audio/SoundState.h"
#include "player/decks/DeckSound.h"
#include "player/decks/DeckVariables.h"
#include "player/mixer/Pitch.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {

void PitchReturnStep(frmPlayer& frm, int deck) {
  decks::DeckState& d = deck == 1 ? frm.DeckP1 : frm.DeckP2;
  const bool hpOn = deck == 1 ? modVariables::bHPOnP1 : modVariables::bHPOnP2;
  if (!d.bPitchReturn || hpOn) return;
  const qint32 channel = deck == 1 ? modVariables::lngP1Channel : modVariables::lngP2Channel;
  // A deck without a channel has no frequency: the engine answers 0, and
  // the return would push the slider up one hertz a tick to its top. It
  // ends instead.
  if (channel == 0) {
    d.bPitchReturn = false;
    return;
  }
  const double f = decks::DeckSound(deck).FSOUND_GetFrequency(channel);
  const double y = deck == 1 ? frm.iP1PitchY : frm.iP2PitchY;
  if (f > 44100) PitchMove(frm, deck - 1, 0, static_cast<float>(y + 1300 - 1), true);
  else if (f < 44100) PitchMove(frm, deck - 1, 0, static_cast<float>(y + 1300 + 1), true);
  else d.bPitchReturn = false;
}

}  // namespace player::mixer
