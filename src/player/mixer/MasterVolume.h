// The desktop's master volume (0-65535) on the volume panel, through the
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

// Reads the master volume from mixer device 0 and shows it.
void LoadMasterVolume(frmPlayer& frm);
// One drag step of the master volume, sent to every device.
void ChangeMasterVolume(frmPlayer& frm, float Y);

// The knob's picture (1-11) and the label while dragged.
int MasterKnobPicture(int value);
QString MasterStepLabel(int value);

}  // namespace player::mixer
