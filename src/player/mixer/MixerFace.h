// The mixer's sliders and the volume panel made ready: the track pictures,
// the volume panel's knob, cap, level label and four tabs, and the pointer
// handlers of the pitch tracks, the crossfader and the volume panel.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

void InstallMixerControls(frmPlayer& frm);

}  // namespace player::mixer
