// The jog wheels (picJog 0 deck 1, 1 deck 2), in the wheel's own scale:
// origin at the centre, Y up, one unit a twip. A left press on the ring
// (1600 to 2100 from the centre) grabs the wheel; every turn of five whole
// degrees or more while it is held is one step, which
// - with either deck in its effect view, steps the wheel's deck's effect;
// - on a paused deck whose wheel was grabbed, moves the held-wheel search
//   10 ms (the deck repeats 10 ms from there while held);
// - with the deck's cue preset on, moves the preset 10 ms;
// - else jumps the song 200, 1000 or 2000 ms, more the faster it turns;
// and turns the wheel's picture one frame. Passing the bottom of the wheel
// (between 355-360 and 0-5 degrees) is no step.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

void picJog_MouseDown(frmPlayer& frm, int Index, int Button, float X, float Y);
void picJog_MouseMove(frmPlayer& frm, int Index, int Button, float X, float Y);
// Any left release ends the held-wheel searches of both decks that show
// their transport view, and pauses those decks again; a deck in its effect
// view searches on until a release while it shows its transport view, its
// stop or its next song.
void picJog_MouseUp(frmPlayer& frm, int Button);

double RadiansToDegrees(double radians);
// The direction of (X, Y) from the centre in whole degrees, halves up: 0
// straight below, 90 right, 180 above, 270 left; just under 360 gives 360.
int JogAngle(double X, double Y);

}  // namespace player::mixer
