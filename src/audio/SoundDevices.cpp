#include "audio/SoundDevices.h"

#include "platform/sound/SoundEngine.h"

namespace audio {
namespace {
SoundDevices* current = nullptr;
}  // namespace

QString SystemSoundDevices::SilentOutputName() { return QStringLiteral("Silent output (no sound)"); }

SystemSoundDevices::SystemSoundDevices(QStringList (*cards)())
    : cards_(cards ? cards : &sound::SoundEngine::OutputDevices) {}

QStringList SystemSoundDevices::Names() {
  const QStringList cards = cards_();
  return cards.isEmpty() ? QStringList{SilentOutputName()} : cards;
}

void SystemSoundDevices::SelectDriver(sound::SoundEngine& engine, int driver) {
  // Driver 1 is the silent output only where it is the one entry listed; a
  // number stored while a card was there names that card, and fails to
  // start when the card has gone, so the DJ is told.
  const bool silent = driver == 1 && cards_().isEmpty();
  engine.SetOutput(silent ? sound::SoundEngine::Output::Silent : sound::SoundEngine::Output::Auto);
  engine.SetDriver(silent ? 0 : driver);
}

SoundDevices& soundDevices() {
  static SystemSoundDevices system;
  return current ? *current : system;
}

void setSoundDevices(SoundDevices* devices) { current = devices; }

}  // namespace audio
