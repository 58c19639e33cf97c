// The master volume's three mixer operations, shared by the sound-device
// window and the main window's master-volume control. A mixer is named by a
// handle from MixerDevices::Open or by a mixer device number 0, 1, ...
// Volumes are 0-65535 on every mixer.
#pragma once
#include <QString>
#include <QtGlobal>

namespace modMixerControls {

// Line component types and the control type the callers look up.
inline constexpr qint32 MIXERLINE_COMPONENTTYPE_DST_SPEAKERS = 4;
inline constexpr qint32 MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT = 0x1008;
inline constexpr qint32 MIXERCONTROL_CONTROLTYPE_VOLUME = 0x50030001;

// One control of one mixer line. An empty record (identifier 0) is never
// sent to a mixer.
struct MIXERCONTROL {
  quint32 dwControlID = 0;
  qint32 dwControlType = 0;
  quint32 cMultipleItems = 0;
  QString szName;

  bool IsEmpty() const { return dwControlID == 0; }
};

// True when the mixer has the line and its control; `control` then holds
// the control. On failure the record is emptied.
bool GetMixerControl(qint32 hMixer, qint32 componentType, qint32 controlType, MIXERCONTROL& control);

// True when the mixer took the two channel values (left, right).
bool SetMixerControlValue(qint32 hMixer, const MIXERCONTROL& control, qint32 left, qint32 right);

// The control's value, or -1 when it cannot be read.
qint32 GetMixerControlValue(qint32 hMixer, const MIXERCONTROL& control);

}  // namespace modMixerControls
