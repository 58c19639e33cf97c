// The fast tick's hold of a deck at a marked cue or at the jog wheel's
// position: once the stream has played 10 ms past the position it goes back
// there, so the DJ hears a few milliseconds of it over and over.
#include "player/decks/Deck.h"
#include "player/decks/DeckTickSteps.h"
#include "player/decks/InUse.h"
#include "player/window/frmPlayer.h"

namespace player::decks {
namespace {

constexpr double kHoldMs = 10;

void Hold(const InUse& out, bool on, double position) {
  if (!on) return;
  if (out.sound.FSOUND_Stream_GetTime(out.stream) >= position + kHoldMs)
    out.sound.FSOUND_Stream_SetTime(out.stream, position);
}

}  // namespace

void HoldCueAndJog(frmPlayer& frm) {
  for (int deck : {1, 2}) {
    const Deck d = DeckOf(frm, deck);
    const InUse out = InUseOf(d);
    Hold(out, d.s.bCuePreset, d.s.CuePresetTime);
    Hold(out, d.s.bFFPreset, d.s.FFTime);
  }
}

}  // namespace player::decks
