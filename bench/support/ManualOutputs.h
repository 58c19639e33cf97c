// The two decks' sound outputs for a benchmark that plays songs: both on the
// manual output, so that the benchmark renders the sound itself and no sound
// card sets the pace of a figure.
#pragma once
#include "audio/Engines.h"

namespace bench {

inline sound::SoundEngine& DeckEngine(int deck) { return deck == 1 ? modFMod::Engine() : modFMod2::Engine(); }

inline void UseManualOutputs() {
  for (int deck : {1, 2}) {
    sound::SoundEngine& engine = DeckEngine(deck);
    engine.SetOutput(sound::SoundEngine::Output::Manual);
    engine.Init(44100, 32, sound::FSOUND_INIT_ENABLESYSTEMCHANNELFX);
  }
}

}  // namespace bench
