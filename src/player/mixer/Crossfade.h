// The crossfader's volume law and its pointer. The law turns both decks'
// own volumes (iP1Fader, iP2Fader) and a crossfade percent into the
// volumes the decks' engines play at: at 0 both play at their own volume;
// a negative percent lowers deck 1 by that share of its volume, a positive
// one deck 2; the other deck always plays at its own. The headphones are
// never touched.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

// Applies the law for `percent` (beyond +-100 counts as +-100); with
// `store` the percent becomes iCrossFadePercent first. Both engines, the
// volumes after the crossfader (iP1Volume, iP2Volume), the centre marker
// and the level meters follow.
void ChangePlayerVolumes(frmPlayer& frm, float percent, bool store);

// The crossfader's press and drag: the left button alone moves it to the
// pointer; the drag goes on past the box's ends.
void picCrossfade_MouseDown(frmPlayer& frm, int Button, int Shift, float X, float Y);
void picCrossfade_MouseMove(frmPlayer& frm, int Button, int Shift, float X, float Y);

// The whole-number percent of crossfader position x: 100 at -255 and
// beyond, 0 at the centre, -100 at 255 and beyond.
float CrossfadePercent(double x);

}  // namespace player::mixer
