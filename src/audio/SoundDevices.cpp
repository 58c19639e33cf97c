#include "audio/SoundDevices.h"

#include "platform/sound/SoundEngine.h"

namespace audio {
namespace {
SoundDevices* current = nullptr;
}  // namespace

QString SystemSoundDevices::SilentOutputName() { return QStringLiteral("Silent output (no sound)"); }

QStringList SystemSoundDevices::Names() {
  return sound::SoundEngine::OutputDevices() << SilentOutputName();
}

void SystemSoundDevices::SelectDriver(sound::SoundEngine& engine, int driver) {
  // The silent output is listed after the cards, so its number follows theirs.
  const bool silent = driver == sound::SoundEngine::OutputDevices().size() + 1;
  engine.SetOutput(silent ? sound::SoundEngine::Output::Silent : sound::SoundEngine::Output::Auto);
  engine.SetDriver(silent ? 0 : driver);
}

SoundDevices& soundDevices() {
  static SystemSoundDevices system;
  return current ? *current : system;
}

void setSoundDevices(SoundDevices* devices) { current = devices; }

}  // namespace audio
