// What the window's ticks need of the stand-by window's copy of the ticker
// and of the decks' progress bars. Until the stand-by window exists these
// mirrors are not drawn.
#pragma once

namespace player::ticker {

// The stand-by window's ticker label and picture back at the left edge and
// as wide as their holder.
void LayoutStandbyTicker();
// The stand-by window's progress bar of deck 1 (0) or 2 (1).
void DrawStandbyProgress(int deck, long minimum, long maximum, long value);

}  // namespace player::ticker
