/*
 * Picks the stream handles a deck's controls act on: the headphone globals while the deck is cued,
 * else its own. It also picks which of a loop's streams A and B sounds and which waits.
 */
#include "player/decks/InUse.h"

#include "audio/SoundState.h"
#include "player/decks/DeckVariables.h"

namespace player::decks {

InUse InUseOf(const Deck& d) {
  using namespace modVariables;
  // These are references to the headphone globals, so writes through the result change them.
  if (d.bHPOn) return {DeckSound(3), lngHPStream, lngHPChannel, iHPVolume};
  return {d.sound(), d.lngStream, d.lngChannel, d.iVolume};
}

LoopStream ActiveLoopStream(const Deck& d) {
  if (d.iLoopStream == 2) return {d.lngStreamB, d.lngChannelB};
  return {d.lngStream, d.lngChannel};
}

// This is always the other member of the pair that ActiveLoopStream returns.
LoopStream WaitingLoopStream(const Deck& d) {
  if (d.iLoopStream == 2) return {d.lngStream, d.lngChannel};
  return {d.lngStreamB, d.lngChannelB};
}

}  // namespace player::decks
