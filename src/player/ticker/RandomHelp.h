// The pool of random help texts the idle ticker draws from. The pool and
// the draw come with their own work: until then the pool stays empty and a
// draw queues nothing.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::ticker {

// Fills lvwRandomMessages (once, at the window's load).
void LoadRandomMessageList(frmPlayer& frm);
// Queues one help text not shown in the current cycle.
void GenerateRandomMessage(frmPlayer& frm);

}  // namespace player::ticker
