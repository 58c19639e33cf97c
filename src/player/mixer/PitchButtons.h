// The pitch buttons beside each deck's pitch slider: the arrows bend the
// deck's rate 3000 Hz for as long as they are held (94 and 97 up the
// slider, slower; 96 and 99 down, faster), the middle ones (95, 98) put
// the deck back to normal speed on a click. All go through the slider's
// own pointer handler, so knob, label and sound move together.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

// The arrows' press and release (94, 96, 97, 99).
void PitchNudgeMouseDown(frmPlayer& frm, int Index, int Button);
void PitchNudgeMouseUp(frmPlayer& frm, int Index, int Button);
// Ends deck `deck`'s (0 deck 1, 1 deck 2) bend without putting a rate back:
// a new song or a stop leaves nothing for the arrow's release to restore.
void EndPitchNudge(frmPlayer& frm, int deck);
// The middle buttons' click (95, 98).
void PitchReturnButton(frmPlayer& frm, int Index);

}  // namespace player::mixer
