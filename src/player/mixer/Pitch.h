// A deck's pitch. Every change of it, by mouse, key, button, Auto-DJ or
// the window's load, ends in PitchMove, so the engine, the knob and the
// label move together. The pitch sliders' pointer: a left press or drag
// anywhere on a deck's track sets the deck to the frequency under the
// pointer (the track's vertical coordinate is the frequency in Hz). Other
// procedures set a deck's pitch the same way, through picPitch_MouseMove
// with Button 1, so a deck without a song (start-up over) keeps its pitch.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

// Deck `index` (0 deck 1, 1 deck 2) to frequency y (Hz; the slider's
// vertical coordinate). The knob's top edge is stored at y - 1300, kept
// within 30982 to 53823; the engine that plays the deck (the headphones'
// while the deck is cued there) gets y rounded, kept within 33075 to
// 55124 Hz; the pitch label shows the change in percent. With `redraw` the
// knob is painted; a caller stepping many times redraws only on its last.
// x is not read.
void PitchMove(frmPlayer& frm, int index, float x, float y, bool redraw);

void picPitch_MouseDown(frmPlayer& frm, int Index, int Button, int Shift, float X, float Y);
void picPitch_MouseMove(frmPlayer& frm, int Index, int Button, int Shift, float X, float Y);

// The knob's column on deck `index`'s track, in twips: where the knob is
// painted, and the X the pitch buttons pass.
inline float PitchKnobColumn(int index) { return index == 0 ? 75.0f : 35.0f; }

}  // namespace player::mixer
