// The pool of random help texts the idle ticker draws from
// (lvwRandomMessages), and the draw. A pool row is a message row; its text
// colour is its mark: blue once shown in the current cycle. Every text is
// shown once before any is shown again.
#pragma once
#include "player/ticker/MessageQueue.h"

namespace player {
class frmPlayer;
}

namespace player::ticker {

// Empties the pool and fills it with the six help texts (once, at the
// window's load): searches first, sorting last.
void LoadRandomMessageList(frmPlayer& frm);
// Inserts one pool row at the top, numbered 1 and unmarked. A steady row
// also stops the ticker's blinking and turns both ticker texts yellow.
void AddOneRandom(frmPlayer& frm, const MessageArgs& args);
// Queues one help text not shown in the current cycle; when all were shown
// the marks are cleared first. An empty pool queues nothing.
void GenerateRandomMessage(frmPlayer& frm);
// A whole number from 1 to n, each equally likely; 0 when no such number
// exists (n below 1). Any row count of a list can be drawn.
int GetRandomIndex(double n);

}  // namespace player::ticker
