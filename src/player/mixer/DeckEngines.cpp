/*
 * Clamps every volume and frequency before it reaches a deck's engine, then passes the call to the
 * DeckSound of the given output. The two getters return whatever the engine reports, without
 * clamping.
 */
#include "player/mixer/DeckEngines.h"

#include <algorithm>
#include <cmath>

#include "player/decks/DeckSound.h"

namespace player::mixer {

int ClampVolume(double volume) {
  if (std::isnan(volume)) return 0;
  // The cast truncates after clamping, so 127.9 becomes 127 and -3 becomes 0.
  return static_cast<int>(std::clamp(volume, 0.0, 255.0));
}

int ClampFrequency(double hertz) {
  // A frequency that is no number is the lowest rate, never 0.
  if (std::isnan(hertz)) return kLowestHz;
  // Rounds to the nearest hertz with halves away from zero, so 44100.5 gives 44101.
  return static_cast<int>(std::round(std::clamp(hertz, double(kLowestHz), double(kHighestHz))));
}

void SetChannelFrequency(int output, qint32 channel, double hertz) {
  decks::DeckSound(output).FSOUND_SetFrequency(channel, ClampFrequency(hertz));
}

void SetChannelVolume(int output, qint32 channel, double volume) {
  decks::DeckSound(output).FSOUND_SetVolume(channel, ClampVolume(volume));
}

int ChannelVolume(int output, qint32 channel) { return decks::DeckSound(output).FSOUND_GetVolume(channel); }
int ChannelFrequency(int output, qint32 channel) { return decks::DeckSound(output).FSOUND_GetFrequency(channel); }

}  // namespace player::mixer
