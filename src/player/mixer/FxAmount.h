// One jog step of a deck's effect: the amount in the current read-out goes
// up ("CW") or down ("CCW") by one, bounded by the peak read-out, and is
// applied to the deck's active effect: the flanger's and the echo's mix, or
// with the manual brake chosen the deck's speed, 250 Hz a step. A brake
// that reaches 90 starts the other deck; one that reaches 98 stops this one.
// Nothing changes while the deck is cued on the headphones, paused, or
// under an automatic brake.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::mixer {

void ChangeP1FX(frmPlayer& frm, const QString& sDirection);
void ChangeP2FX(frmPlayer& frm, const QString& sDirection);

// The lowest speed the manual brake sets: a deck slowed further would be
// asked to play backwards or not at all.
inline constexpr int kBrakeFloorHz = 1000;

}  // namespace player::mixer
