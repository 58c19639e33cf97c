// The sound devices the outputs can be put on. The device window lists
// Names() in order; the device at list position p has the driver number
// p + 1, and driver 0 is the default device. Those numbers are what the
// sound device file stores.
#pragma once
#include <QString>
#include <QStringList>

namespace sound {
class SoundEngine;
}

namespace audio {

class SoundDevices {
 public:
  virtual ~SoundDevices() = default;
  // Every device's name, in a stable order ("" for a device without one).
  virtual QStringList Names() = 0;
  // Points the closed `engine` at driver `driver` for its next Init.
  virtual void SelectDriver(sound::SoundEngine& engine, int driver) = 0;
};

// The sound cards' output devices; on a machine without a sound card, the
// silent output alone, so that it can still choose devices and play. The
// silent output is never listed beside a card: a machine with one card must
// list exactly one device, or the single-device auto-run never happens.
class SystemSoundDevices final : public SoundDevices {
 public:
  // `cards` gives the sound cards' device names (the engine's own list
  // unless a test puts another in place).
  explicit SystemSoundDevices(QStringList (*cards)() = nullptr);

  QStringList Names() override;
  void SelectDriver(sound::SoundEngine& engine, int driver) override;

  static QString SilentOutputName();

 private:
  QStringList (*cards_)();
};

// The devices in use: the system's unless a test has put its own in place.
SoundDevices& soundDevices();
// Puts `devices` in place (nullptr restores the system's). The caller keeps ownership.
void setSoundDevices(SoundDevices* devices);

}  // namespace audio
