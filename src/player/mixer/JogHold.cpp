/*
 * On each call, both decks are checked, and the deck's current jog target stream is sent back to
 * the position of each preset that is on.
 */
#include "player/mixer/JogHold.h"

#include "player/mixer/FxDeck.h"
#include "player/mixer/JogTarget.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {
namespace {

void Hold(JogTarget target, double position) {
  if (target.sound.FSOUND_Stream_GetTime(target.stream) >= position + 10)
    target.sound.FSOUND_Stream_SetTime(target.stream, position);
}

}  // namespace

void HoldCueAndJog(frmPlayer& frm) {
  for (int deck : {1, 2}) {
    const FxDeck x = FxOf(frm, deck);
    // Both checks run, so with both presets on, the search position is applied after the cue
    // position.
    if (x.d.s.bCuePreset) Hold(TargetOf(x.d), x.d.s.CuePresetTime);
    if (x.fx.bFFPreset) Hold(TargetOf(x.d), x.fx.FFTime);
  }
}

}  // namespace player::mixer
