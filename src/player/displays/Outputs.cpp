/*
 * Works out where a deck is heard now (its sound engine, channel and stream) from the shared
 * headphone flags and loop-stream choices, so every display step reads positions the same way.
 */
#include "player/displays/Outputs.h"

#include "audio/Engines.h"
#include "audio/SoundState.h"
#include "player/decks/DeckVariables.h"

namespace player::displays {

using namespace modVariables;

// Any output other than 1 or 2, including 0 or a negative number, gets the headphones' engine.
sound::SoundEngine& EngineOf(int output) {
  if (output == 1) return modFMod::Engine();
  if (output == 2) return modFMod2::Engine();
  return modFMod3::Engine();
}

int HeardChannel(int deck) {
  // Headphones win over the loop stream, and any deck other than 1 reads deck 2's values.
  if (deck == 1) return bHPOnP1 ? lngHPChannel : iP1LoopStream == 2 ? lngP1ChannelB : lngP1Channel;
  return bHPOnP2 ? lngHPChannel : iP2LoopStream == 2 ? lngP2ChannelB : lngP2Channel;
}

sound::SoundEngine& HeardEngine(int deck) {
  const bool headphones = deck == 1 ? bHPOnP1 : bHPOnP2;
  return EngineOf(headphones ? 3 : deck);
}

int HeardStream(int deck) {
  if (deck == 1) return bHPOnP1 ? lngHPStream : iP1LoopStream == 2 ? lngP1StreamB : lngP1Stream;
  return bHPOnP2 ? lngHPStream : iP2LoopStream == 2 ? lngP2StreamB : lngP2Stream;
}

}  // namespace player::displays
