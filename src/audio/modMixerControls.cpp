/*
 * Looks up, sets and reads one mixer control through the mixer devices, and keeps an empty control
 * record out of every call to a mixer.
 */
#include "audio/modMixerControls.h"

#include "audio/MixerDevices.h"

namespace modMixerControls {

bool GetMixerControl(qint32 hMixer, qint32 componentType, qint32 controlType, MIXERCONTROL& control) {
  MIXERCONTROL found;
  // A lookup that succeeds but yields an empty record counts as a failure, so callers can rely on
  // IsEmpty alone.
  if (!audio::mixerDevices().FindControl(hMixer, componentType, controlType, found) || found.IsEmpty()) {
    control = {};
    return false;
  }
  control = found;
  return true;
}

bool SetMixerControlValue(qint32 hMixer, const MIXERCONTROL& control, qint32 left, qint32 right) {
  if (control.IsEmpty()) return false;
  return audio::mixerDevices().SetValue(hMixer, control, left, right);
}

qint32 GetMixerControlValue(qint32 hMixer, const MIXERCONTROL& control) {
  qint32 value = 0;
  // A volume is 0-65535, so -1 cannot be mistaken for a read value.
  if (control.IsEmpty() || !audio::mixerDevices().GetValue(hMixer, control, value)) return -1;
  return value;
}

}  // namespace modMixerControls
