// The crossfader's steps that the keyboard, the centre button and the
// Auto-DJ share, on modVariables::iCrossfade (the mouse moves the knob
// without it).
#pragma once
#include "player/window/PlayerVariables.h"

namespace player {
class frmPlayer;
}

namespace player::mixer {

// Steps iCrossfade by `step` (keypad 4 / 6: -3 / +3; the Auto-DJ: its fade
// speed), kept within -255 to 255 so that no run of steps can wrap it, and
// moves the crossfader there.
void CrossfadeStep(frmPlayer& frm, int step);
// The crossfader to its centre and iCrossfade to 0 (keypad 5, the centre
// marker's click).
void CrossfadeCentre(frmPlayer& frm);

}  // namespace player::mixer
