// The pitch sliders' pointer: a left press or drag anywhere on a deck's
// track sets the deck to the frequency under the pointer (the track's
// vertical coordinate is the frequency in Hz). Other procedures set a
// deck's pitch the same way, through picPitch_MouseMove with Button 1, so a
// deck without a song (start-up over) keeps its pitch.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

void picPitch_MouseDown(frmPlayer& frm, int Index, int Button, int Shift, float X, float Y);
void picPitch_MouseMove(frmPlayer& frm, int Index, int Button, int Shift, float X, float Y);

// The knob's column on deck `index`'s track, in twips: where the knob is
// painted, and the X the pitch buttons pass.
inline float PitchKnobColumn(int index) { return index == 0 ? 75.0f : 35.0f; }

}  // namespace player::mixer
