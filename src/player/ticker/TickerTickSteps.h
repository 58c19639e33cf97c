// What the window's ticks need of the stand-by window's copy of the ticker
// and of the decks' progress bars. Nothing is drawn before the stand-by
// window exists.
#pragma once

namespace player::ticker {

// The stand-by window's ticker label and panel back at the left edge, the
// label as wide as its holder.
void LayoutStandbyTicker();
// The stand-by window's progress bar of deck 1 (0) or 2 (1).
void DrawStandbyProgress(int deck, long minimum, long maximum, long value);

}  // namespace player::ticker
