// The desktop's master volume (modVariables::lngMasterVolume, 0-65535, the
// value the sound-device window shows too) on the volume panel, through the
// sound-device mixers (audio::MixerDevices). A master step writes every
// mixer device's own wave-out and speakers controls, looked up on that
// device: a device without a control is never written, and a speakers
// control that cannot be set is reported on the ticker and ends the drag.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::mixer {

// Reads the master volume from mixer device 0 and shows it; the value as it
// stands when the mixer cannot be opened or has neither control.
void LoadMasterVolume(frmPlayer& frm);
// One drag step of the master volume (a step per pixel the pointer went),
// sent to every device.
void ChangeMasterVolume(frmPlayer& frm, float Y);

}  // namespace player::mixer
