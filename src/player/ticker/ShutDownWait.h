// What is left of a run after the Yes to Power Down with "Shutdown PC?"
// ticked (or as the desktop's shell), once the power-down has written the
// lists: the PC's shut-down, and the wait for the program's end.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::ticker {

// Never returns to its caller, which may be any procedure whose pump took
// the Yes (a tick, a search): it would go on over closed engines and lists
// already written. Waits in an event loop of its own, where, once a
// second, a pending PC shut-down shows the seconds left on the loading
// window and, more than five seconds after the Yes, asks for the power-off
// (a refused one is reported there and the Cancel button comes back). The
// program ends by that Cancel, or with the computer.
[[noreturn]] void WaitForTheEnd(frmPlayer& frm);

// Whether the program is in that wait: its lists are written and nothing
// is left to save.
bool WaitingForTheEnd();

}  // namespace player::ticker
