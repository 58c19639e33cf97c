// The display tick's title step: each loaded deck's title runs from right
// to left through the deck's status strip as two copies of the same text,
// 10 twips a tick, each copy re-entering behind the other when it has left
// the strip. An empty deck ("  Drag Song Here") stands still.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::displays {

inline const QString kDragSongHere = QStringLiteral("  Drag Song Here");

void ScrollDeckTitle(frmPlayer& frm, int deck);

}  // namespace player::displays
