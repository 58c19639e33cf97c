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

// The sound cards' output devices followed by the silent output, so that a
// machine without a sound card can still choose devices and play.
class SystemSoundDevices final : public SoundDevices {
 public:
  QStringList Names() override;
  void SelectDriver(sound::SoundEngine& engine, int driver) override;

  static QString SilentOutputName();
};

// The devices in use: the system's unless a test has put its own in place.
SoundDevices& soundDevices();
// Puts `devices` in place (nullptr restores the system's). The caller keeps ownership.
void setSoundDevices(SoundDevices* devices);

}  // namespace audio
