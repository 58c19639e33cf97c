// The three outputs as the displays read them: deck 1, deck 2 and the
// headphones (1, 2, 3), each on its own sound engine.
#pragma once
#include "platform/sound/SoundEngine.h"

namespace player::displays {

sound::SoundEngine& EngineOf(int output);

// The channel a deck is heard on now: the headphones' while they follow the
// deck, else stream B's while the loop plays on it, else stream A's.
int HeardChannel(int deck);
// The engine and stream of that channel.
sound::SoundEngine& HeardEngine(int deck);
int HeardStream(int deck);

}  // namespace player::displays
