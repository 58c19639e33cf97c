#include "audio/MixerDevices.h"

#include "audio/AlsaMixerDevices.h"

namespace audio {
namespace {
MixerDevices* current = nullptr;
}  // namespace

MixerDevices& mixerDevices() {
  if (current) return *current;
  static AlsaMixerDevices alsa;  // opened on first use, closed at exit
  return alsa;
}

void setMixerDevices(MixerDevices* devices) { current = devices; }

}  // namespace audio
