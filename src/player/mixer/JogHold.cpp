// The hold of a deck at its cue preset or held-wheel search position (the
// fast tick): once the stream has played 10 ms past the position it goes
// back there, so the DJ hears those 10 ms over and over until the preset
// ends. The hold never pauses, plays or clears a preset.
#include "player/decks/DeckTickSteps.h"
#include "player/mixer/FxDeck.h"
#include "player/mixer/JogTarget.h"
#include "player/window/frmPlayer.h"

namespace player::decks {
namespace {

void Hold(mixer::JogTarget target, double position) {
  if (target.sound.FSOUND_Stream_GetTime(target.stream) >= position + 10)
    target.sound.FSOUND_Stream_SetTime(target.stream, position);
}

}  // namespace

void HoldCueAndJog(frmPlayer& frm) {
  for (int deck : {1, 2}) {
    const mixer::FxDeck x = mixer::FxOf(frm, deck);
    if (x.d.s.bCuePreset) Hold(mixer::TargetOf(x.d), x.d.s.CuePresetTime);
    if (x.fx.bFFPreset) Hold(mixer::TargetOf(x.d), x.fx.FFTime);
  }
}

}  // namespace player::decks
