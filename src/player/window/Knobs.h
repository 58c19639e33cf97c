// Painting a knob onto its track: the track clears its drawing and shows
// the knob's picture, at the picture's own size, with its top-left corner at
// (x, y) in the track's own scale. The knob is drawn by a child of the track
// that only shows the picture, so the track's background stays.
#pragma once
#include "platform/controls/PictureBox.h"

namespace player {

void PaintKnob(controls::PictureBox& track, const pictures::Picture& knob, double x, double y);

// The knob now painted on `track` (for tests and the layout check), or nullptr.
controls::PictureBox* PaintedKnob(controls::PictureBox& track);

}  // namespace player
