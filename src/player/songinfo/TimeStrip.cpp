/*
 * Turns a click on a cue or loop strip into a whole second and seeks an output's stream there; it
 * also measures a stream's length in whole seconds.
 */
#include "player/songinfo/TimeStrip.h"

#include <cmath>

#include "platform/controls/PictureBox.h"
#include "player/decks/DeckSound.h"

namespace player::songinfo {

int StripSecond(const controls::PictureBox& strip, float X, int seconds) {
  const float width = static_cast<float>(strip.Width());
  if (X <= 0) return 0;
  if (X >= width) return seconds;
  // The seconds a twip stands for, in single precision as the strip's scale.
  const float perSecond = width / static_cast<float>(seconds);
  // Example: a strip 3000 twips wide for 100 seconds gives 30 twips a second; X 1245 gives 41.5,
  // which rounds up to 42.
  return static_cast<int>(std::floor(X / perSecond + 0.5f));
}

void SeekOnStrip(const controls::PictureBox& strip, float X, int seconds, int output, qint32 stream) {
  // This also keeps StripSecond from dividing by zero.
  if (seconds == 0) return;
  decks::DeckSound(output).FSOUND_Stream_SetTime(stream, StripSecond(strip, X, seconds) * 1000.0);
}

int StreamSeconds(int output, qint32 stream) {
  return static_cast<int>(std::floor(decks::DeckSound(output).FSOUND_Stream_GetLengthMs(stream) / 1000.0 + 0.5));
}

}  // namespace player::songinfo
