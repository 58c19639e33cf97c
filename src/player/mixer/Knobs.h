// The pitch sliders' and the crossfader's positions, as the load puts them
// to their start. The mixer's issue adds the frequencies, the volumes from
// the crossfader and the pitch labels' texts.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

// Deck `index` (0, 1) at frequency y: the knob stands at y - 1300, kept
// within 30982 to 53823; with `redraw` the knob is painted.
void PitchMove(frmPlayer& frm, int index, float x, float y, bool redraw);

// The crossfader at x (-255 to 255): the knob stands at x - 30, kept within
// -255 to 200; with `redraw` the knob is painted.
void CrossfadeMove(frmPlayer& frm, float x, float y, bool redraw);

}  // namespace player::mixer
