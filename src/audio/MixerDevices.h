// The system's volume mixers, as the master volume addresses them: mixer
// devices numbered from 0, each with volume controls on its lines. The
// program uses ALSA's simple mixer (AlsaMixerDevices); tests put a fake in
// place, or one with no mixer at all.
#pragma once
#include <QtGlobal>

#include "audio/modMixerControls.h"

namespace audio {

class MixerDevices {
 public:
  virtual ~MixerDevices() = default;

  // How many mixer devices there are; 0 on a machine without a mixer.
  virtual int Count() = 0;
  // Opens mixer device `device`; a handle (never a small device number) or
  // 0 when it cannot be opened. Close it with Close.
  virtual qint32 Open(int device) = 0;
  virtual void Close(qint32 handle) = 0;

  // `mixer` is an open handle or a device number. Each fails (false) on a
  // mixer, line or control that does not exist.
  virtual bool FindControl(qint32 mixer, qint32 componentType, qint32 controlType,
                           modMixerControls::MIXERCONTROL& control) = 0;
  virtual bool GetValue(qint32 mixer, const modMixerControls::MIXERCONTROL& control, qint32& value) = 0;
  virtual bool SetValue(qint32 mixer, const modMixerControls::MIXERCONTROL& control, qint32 left,
                        qint32 right) = 0;
};

// The mixers in use: ALSA's unless a test has put its own in place.
MixerDevices& mixerDevices();
// Puts `devices` in place (nullptr restores ALSA's). The caller keeps ownership.
void setMixerDevices(MixerDevices* devices);

}  // namespace audio
