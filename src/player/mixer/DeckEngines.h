// The engine calls of the mixer, kept within what an engine may be given:
// a deck's frequency within 33075 to 55124 Hz, a volume within 0 to 255.
// Whatever a caller computed, nothing outside those ranges reaches a
// channel (output 1 deck 1, 2 deck 2, 3 the headphones).
#pragma once
#include <QtGlobal>

namespace player::mixer {

inline constexpr int kLowestHz = 33075;
inline constexpr int kHighestHz = 55124;
inline constexpr int kNominalHz = 44100;

int ClampVolume(double volume);
int ClampFrequency(double hertz);

void SetChannelFrequency(int output, qint32 channel, double hertz);
void SetChannelVolume(int output, qint32 channel, double volume);
int ChannelVolume(int output, qint32 channel);
int ChannelFrequency(int output, qint32 channel);

}  // namespace player::mixer
