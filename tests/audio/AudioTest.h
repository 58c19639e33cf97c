// The fixture of the sound tests: a profile folder, error trapping on with
// the errors only logged, a scripted device list whose drivers run the real
// engines on their manual output (or fail to start), and a fake mixer.
#pragma once
#include <map>
#include <set>

#include "audio/MixerDevices.h"
#include "audio/SoundDevices.h"
#include "support/VelmoraTest.h"

namespace audio_test {

class FakeSoundDevices final : public audio::SoundDevices {
 public:
  QStringList names;
  std::set<int> failing;     // drivers whose engine will not start
  std::vector<int> chosen;   // every driver selected, in order

  QStringList Names() override { return names; }
  void SelectDriver(sound::SoundEngine& engine, int driver) override;
};

// Mixer devices with a speakers (id 2) and a wave-out (id 1) volume each.
class FakeMixers final : public audio::MixerDevices {
 public:
  struct Device {
    bool speakers = true, waveOut = true;
    qint32 speakersValue = 0, waveOutValue = 0;
    bool refuses = false;  // a set fails
    std::vector<std::pair<quint32, qint32>> writes{};  // (control id, left value)
  };
  // One mixer, as most machines have; a test about a machine without one
  // clears the list.
  std::vector<Device> devices{Device{}};
  bool opens = true;
  std::set<qint32> open;

  int Count() override { return int(devices.size()); }
  qint32 Open(int device) override;
  void Close(qint32 handle) override { open.erase(handle); }
  bool FindControl(qint32 mixer, qint32 componentType, qint32 controlType,
                   modMixerControls::MIXERCONTROL& control) override;
  bool GetValue(qint32 mixer, const modMixerControls::MIXERCONTROL& control, qint32& value) override;
  bool SetValue(qint32 mixer, const modMixerControls::MIXERCONTROL& control, qint32 left, qint32 right) override;

 private:
  Device* deviceOf(qint32 mixer);
};

class AudioTest : public testing_support::VelmoraTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The sound device file's value of `key`, "" when missing.
  static QString SoundConfig(const QString& key);
  static QString GlobalSetting(const QString& section, const QString& key);
  static void SetGlobalSetting(const QString& section, const QString& key, const QString& value);

  FakeSoundDevices devices;
  FakeMixers mixers;
};

}  // namespace audio_test
