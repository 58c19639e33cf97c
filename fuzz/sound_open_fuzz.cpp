// Random bytes as a song image: the engine must answer 0 or a stream that
// plays, seeks and closes, and never crash.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "platform/sound/SoundEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static sound::SoundEngine* engine = [] {
    auto* e = new sound::SoundEngine;
    e->SetOutput(sound::SoundEngine::Output::Manual);
    e->Init(44100, 32, sound::FSOUND_INIT_ENABLESYSTEMCHANNELFX);
    return e;
  }();
  const QByteArray image(reinterpret_cast<const char*>(data), qsizetype(size));
  const int stream = engine->Stream_Open(image, sound::FSOUND_LOADMEMORY | sound::FSOUND_MPEGACCURATE, 0,
                                         int(image.size()));
  if (stream) {
    const int channel = engine->Stream_Play(sound::FSOUND_FREE, stream);
    engine->SetFrequency(channel, 60000);
    engine->Render(2048);
    engine->Stream_SetTime(stream, engine->Stream_GetLengthMs(stream) / 2);
    engine->Render(2048);
    engine->Stream_GetTime(stream);
    engine->Stream_Close(stream);
  }
  return 0;
}
