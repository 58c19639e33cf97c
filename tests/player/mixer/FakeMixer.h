// Mixer devices for the master volume's tests. Device d has its own control
// ids (wave-out 10d + 1, speakers 10d + 2) and takes only its own: a value
// sent with another device's ids fails, as on a real mixer.
#pragma once
#include <set>
#include <vector>

#include "audio/MixerDevices.h"

namespace player_test {

// Simulates mixer devices for the master volume's tests. Open hands out handles of 0x10000 plus
// the device index and records them in open. FindControl, GetValue and SetValue map their mixer
// argument back to a device through deviceOf, which also accepts a raw index below 0x10000 and
// rejects a closed handle. Each successful SetValue updates the device's value and appends the
// write to its log.
class FakeMixer final : public audio::MixerDevices {
 public:
  struct Device {
    bool speakers = true, waveOut = true;
    qint32 speakersValue = 0, waveOutValue = 0;
    bool readFails = false;
    bool lookupFails = false;  // the controls are there, but a look-up finds none
    std::vector<std::pair<quint32, qint32>> writes;  // (control id, left value)
  };
  std::vector<Device> devices;
  bool opens = true;
  int opened = 0;
  std::set<qint32> open;

  static quint32 WaveOutId(int device) { return quint32(10 * device + 1); }
  static quint32 SpeakersId(int device) { return quint32(10 * device + 2); }

  int Count() override { return int(devices.size()); }
  qint32 Open(int device) override {
    ++opened;
    // Every call is counted in opened, even a refused one. A refusal returns 0 when opens is false
    // or the index is outside devices.
    if (!opens || device < 0 || device >= Count()) return 0;
    const qint32 handle = 0x10000 + device;
    open.insert(handle);
    return handle;
  }
  void Close(qint32 handle) override { open.erase(handle); }
  bool FindControl(qint32 mixer, qint32 componentType, qint32, modMixerControls::MIXERCONTROL& control) override {
    const int d = deviceOf(mixer);
    if (d < 0 || devices[d].lookupFails) return false;
    const bool speakers = componentType == modMixerControls::MIXERLINE_COMPONENTTYPE_DST_SPEAKERS;
    if (speakers ? !devices[d].speakers : !devices[d].waveOut) return false;
    // Any component type other than speakers is treated as wave-out.
    control = {speakers ? SpeakersId(d) : WaveOutId(d), modMixerControls::MIXERCONTROL_CONTROLTYPE_VOLUME, 0, {}};
    return true;
  }
  bool GetValue(qint32 mixer, const modMixerControls::MIXERCONTROL& control, qint32& value) override {
    const int d = deviceOf(mixer);
    if (d < 0 || devices[d].readFails) return false;
    if (control.dwControlID == SpeakersId(d)) value = devices[d].speakersValue;
    else if (control.dwControlID == WaveOutId(d)) value = devices[d].waveOutValue;
    else return false;
    return true;
  }
  bool SetValue(qint32 mixer, const modMixerControls::MIXERCONTROL& control, qint32 left, qint32) override {
    const int d = deviceOf(mixer);
    if (d < 0) return false;
    Device& device = devices[d];
    // A write needs both the device's own id and a present control. For example, device 1 with
    // speakers false refuses id 12 and logs nothing.
    if (control.dwControlID == SpeakersId(d) && device.speakers) device.speakersValue = left;
    else if (control.dwControlID == WaveOutId(d) && device.waveOut) device.waveOutValue = left;
    else return false;
    device.writes.push_back({control.dwControlID, left});
    return true;
  }

 private:
  int deviceOf(qint32 mixer) const {
    // Example: handle 0x10001 maps to device 1 while open and to -1 after Close; a raw 1 maps
    // straight to device 1.
    const qint32 device = mixer >= 0x10000 ? (open.count(mixer) ? mixer - 0x10000 : -1) : mixer;
    return device >= 0 && device < int(devices.size()) ? device : -1;
  }
};

}  // namespace player_test
