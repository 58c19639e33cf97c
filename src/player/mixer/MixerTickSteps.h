// What the mixer does on the window's ticks: the ends of the automatic
// brakes, the repeat of a held move-song arrow and the pitch return (display
// tick), and the check of a BPM tapped on the keyboard (one-second tick).
// They do nothing yet; the brakes, the pitch controls and the BPM tapping
// fill them.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

// The automatic brake of deck 1 or 2: the Echo Brake's end, the brake's
// wait and end, the Skip Brake's fade.
void AutoBrakeStep(frmPlayer& frm, int deck);
// Repeats the move of the selected song while an arrow is held (down, then up).
void HeldMoveButtonRepeat(frmPlayer& frm);
// Moves deck 1's or 2's pitch one step back towards normal.
void PitchReturnStep(frmPlayer& frm, int deck);
// Stores or asks about a BPM the DJ tapped (BpmTapCheck.cpp). True would end
// the one-second tick; it always goes on.
bool CheckTappedBPM(frmPlayer& frm);

}  // namespace player::mixer
