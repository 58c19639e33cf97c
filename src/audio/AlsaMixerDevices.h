// The master volume on ALSA's simple mixer. Mixer device 0 is the "default"
// mixer, the ones after it the sound cards in ALSA's order ("hw:0", ...),
// each counted only when it can be opened. On every device the speakers
// line is the "Master" element, or "PCM" where there is no "Master", and the
// wave-out line the "PCM" element, or "Master" where there is no "PCM" (a
// sound server's mixer has only "Master"). Each element's own volume range
// is scaled to 0-65535.
#pragma once
#include <QString>
#include <map>
#include <vector>

#include "audio/MixerDevices.h"

struct _snd_mixer;
struct _snd_mixer_elem;

namespace audio {

class AlsaMixerDevices final : public MixerDevices {
 public:
  AlsaMixerDevices() = default;
  ~AlsaMixerDevices() override;
  AlsaMixerDevices(const AlsaMixerDevices&) = delete;
  AlsaMixerDevices& operator=(const AlsaMixerDevices&) = delete;

  int Count() override;
  qint32 Open(int device) override;
  void Close(qint32 handle) override;
  bool FindControl(qint32 mixer, qint32 componentType, qint32 controlType,
                   modMixerControls::MIXERCONTROL& control) override;
  bool GetValue(qint32 mixer, const modMixerControls::MIXERCONTROL& control, qint32& value) override;
  bool SetValue(qint32 mixer, const modMixerControls::MIXERCONTROL& control, qint32 left,
                qint32 right) override;

 private:
  // Handles start here, far above any device number.
  static constexpr qint32 kFirstHandle = 0x10000;

  const std::vector<QString>& names();
  _snd_mixer* mixerOf(qint32 mixer);
  _snd_mixer_elem* elementOf(qint32 mixer, quint32 controlId);

  bool listed_ = false;
  std::vector<QString> names_;
  std::map<int, _snd_mixer*> byDevice_;  // opened on first use by number
  std::map<qint32, _snd_mixer*> byHandle_;
  qint32 nextHandle_ = kFirstHandle;
};

}  // namespace audio
