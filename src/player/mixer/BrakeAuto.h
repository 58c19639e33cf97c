// The automatic brakes. Arming records where the song stands; the display
// tick (AutoBrakeStep, first in every tick) does the rest:
// - Echo Brake: the echo rings at 50/50 for 800 ms more of the song, the
//   deck pauses, "Wait.." shows for 6 2/3 seconds (monotonic clock), then
//   the deck goes back to its cue with its effects at zero and its
//   transport view shown.
// - Skip Brake: the 700 ms before the arming point repeat while the volume
//   falls one step a tick; below 4 the deck pauses at its cue at full
//   volume and shows its transport view.
// A brake belongs to the song it was armed on: stopping, emptying or
// loading the deck cancels it (CancelDeckEffects). Left armed, it would
// pause, rewind or fade the next song on the deck at positions taken from
// the old one.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::mixer {

// Arms deck 1's or 2's brake of type `sBrake` ("Echo Brake", "Skip Brake");
// any other text only writes the event line. Nothing while the deck is cued
// on the headphones.
void ActivateP1AutoBrake(frmPlayer& frm, const QString& sBrake);
void ActivateP2AutoBrake(frmPlayer& frm, const QString& sBrake);

// Ends the deck's automatic brakes and its held-wheel search without
// touching the sound: they belong to the song that was on the deck.
void CancelDeckEffects(frmPlayer& frm, int deck);

// The display tick's step of deck 1's or 2's automatic brake: the Echo
// Brake's end, the brake's wait and end, the Skip Brake's fade.
void AutoBrakeStep(frmPlayer& frm, int deck);

}  // namespace player::mixer
