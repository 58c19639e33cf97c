// The movers of the mixer's sliders. Every change of a deck's pitch or of
// the crossfader, by mouse, key, button, Auto-DJ or the window's load, ends
// in one of these two, so the engines, the knobs and the labels move
// together.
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

// The crossfader to position x (-255 deck 1 only, 0 centre, 255 deck 2
// only; any value, beyond the ends counts as the end). Stores and paints
// the knob at x - 30 (kept within -255 to 200), then applies the volume law
// with the whole-number percent of x. y and `redraw` are not read: the knob
// is always painted.
void CrossfadeMove(frmPlayer& frm, float x, float y, bool redraw);

}  // namespace player::mixer
