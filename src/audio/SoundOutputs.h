// One row per output (deck 1, deck 2, headphones): its engine, error texts,
// shared state and keys. Every procedure that does the same for the three
// outputs takes its row from here.
#pragma once
#include <QString>
#include <QtGlobal>

namespace sound {
class SoundEngine;
}

namespace audio {

struct SoundOutput {
  sound::SoundEngine& (*engine)();
  QString (*errorText)(qint32 code);
  qint32& stream;   // main stream handle, 0 = none
  qint32& channel;  // its channel handle, 0 = none
  qint16& volume;   // level, 0-255
  qint16* fader;    // the deck's fader; nullptr for the headphones
  qint16& device;   // engine driver number
  QString deviceKey;   // in the sound device file: driver number
  QString nameKey;     // in the sound device file: device name
};

const SoundOutput& Deck1();
const SoundOutput& Deck2();
const SoundOutput& Headphones();

// Stops and closes the output's stream when it has one, and clears its
// stream and channel handles; a stream handle of 0 leaves both alone.
void CloseOutputStream(const SoundOutput& output);

}  // namespace audio
