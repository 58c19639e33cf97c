// What the window's ticks need of the message ticker and of the stand-by
// window that mirrors it: the message shown now, and the stand-by window's
// copies of the ticker label and of the decks' progress bars. Until the
// ticker's queue and the stand-by window exist the queue reads as empty and
// the mirrors are not drawn.
#pragma once
#include <QString>
#include <optional>

namespace player {
class frmPlayer;
}

namespace player::ticker {

// The sub-type ("Crit", "Basic") of the message shown now (row 1 of the
// queue); nullopt while the queue holds none.
std::optional<QString> ShownMessageSubType(frmPlayer& frm);
// The stand-by window's ticker label takes `color` (0xBBGGRR).
void SetStandbyMessageColor(long color);
// The stand-by window's ticker label and picture back at the left edge and
// as wide as their holder.
void LayoutStandbyTicker();
// The stand-by window's progress bar of deck 1 (0) or 2 (1).
void DrawStandbyProgress(int deck, long minimum, long maximum, long value);

}  // namespace player::ticker
