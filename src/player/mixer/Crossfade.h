// The crossfader: its moves, its volume law and its pointer. Every change
// of the crossfader, by mouse, key, button, Auto-DJ or the window's load,
// ends in CrossfadeMove, so the engines, the knob and the labels move
// together. The law turns both decks' own volumes (iP1Fader, iP2Fader) and
// a crossfade percent into the volumes the decks' engines play at: at 0
// both play at their own volume; a negative percent lowers deck 1 by that
// share of its volume, a positive one deck 2; the other deck always plays
// at its own. The headphones are never touched.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

// The crossfader to position x (-255 deck 1 only, 0 centre, 255 deck 2
// only; any value, beyond the ends counts as the end). Stores and paints
// the knob at x - 30 (kept within -255 to 200), then applies the volume law
// with the whole-number percent of x. y and `redraw` are not read: the knob
// is always painted.
void CrossfadeMove(frmPlayer& frm, float x, float y, bool redraw);

// The steps the keyboard, the centre marker and the Auto-DJ share keep
// their place in modVariables::iCrossfade (the mouse moves the knob
// without it). Steps iCrossfade by `step` (keypad 4 / 6: -3 / +3; the
// Auto-DJ: its fade speed), kept within -255 to 255 so that no run of
// steps can wrap it, and moves the crossfader there.
void CrossfadeStep(frmPlayer& frm, int step);
// The crossfader to its centre and iCrossfade to 0 (keypad 5, the centre
// marker's click).
void CrossfadeCentre(frmPlayer& frm);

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
