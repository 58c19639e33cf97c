/*
 * Stores each deck's pitch knob position and the crossfader knob position on the window, clamped
 * to their tracks, and repaints them on request.
 */
#include "player/mixer/Knobs.h"

#include <algorithm>

#include "player/window/Knobs.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {

void PitchMove(frmPlayer& frm, int index, float, float y, bool redraw) {
  // y 40000 stores 38700; y 20000 stores the floor 30982.
  const double knob = std::clamp(static_cast<double>(y) - 1300, 30982.0, 53823.0);
  (index == 0 ? frm.iP1PitchY : frm.iP2PitchY) = knob;
  if (redraw) PaintKnob(frm.picPitch(index), frm.picSLider(0).Picture(), index == 0 ? 75 : 35, knob);
}

void CrossfadeMove(frmPlayer& frm, float x, float, bool redraw) {
  frm.iCrossfadeX = std::clamp(std::clamp(static_cast<double>(x), -255.0, 255.0) - 30, -255.0, 200.0);
  if (redraw) PaintKnob(*frm.picCrossfade, frm.picSLider(2).Picture(), frm.iCrossfadeX, 0);
}

}  // namespace player::mixer
