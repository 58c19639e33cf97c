// The decks' level meters. A meter is drawn from three pictures made once:
// the lit bar (copied from its top row down), the mask (ANDed: black outside
// the rounded frame) and the skin (ORed: the frame). The level is in units of
// two pixel rows; 67 is the whole bar, shown while the deck is idle.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::displays {

inline constexpr int kIdleMeterLevel = 67;

// The fall per fast tick: the stored step, or 2 while that is below 1 (a
// step of 0 would never lower the bar, a negative one would raise it).
int MeterFallStep(const frmPlayer& frm);

// Draws deck 1's or deck 2's meter at `level`; a level of 0 or below shows
// the empty frame.
void DrawMeter(frmPlayer& frm, int deck, int level);
// Only the mask and the skin: the empty frame the window shows until the
// first fast tick.
void DrawMeterFrame(frmPlayer& frm, int deck);

// Fast-tick steps: the last sample of a deck heard on a paused channel is
// forgotten (deck 1, then deck 2); and a deck's meter is fed, lowered and
// drawn, or shows its idle picture.
void ResetPausedMeters(frmPlayer& frm);
void DeckMeter(frmPlayer& frm, int deck);

}  // namespace player::displays
