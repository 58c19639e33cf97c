// Letting pending window events run inside a long procedure. Pump only where
// the procedure documents it; set the procedure's busy flag before the first
// pump so that a re-entered call returns at once.
#pragma once
#include <functional>

namespace platform {

void DoEvents();

// DoEvents for a loop that lets events run for every row or file it
// handles: they run at most once per screen frame (16 ms from one pump's
// start to the next). The loop still sets its captions and bars for
// every row; the screen could show no more than a frame of them, and a
// repaint for every row would cost far more than the row's own work.
void DoEventsEachFrame();

// Whether a procedure is letting events run now: the caller runs inside
// one of its pumps.
bool InsidePump();

// Runs `act` now; inside a pump, once the procedure whose pump it is has
// finished its steps, when control is back in the event loop that ran it.
// An end signal or a close reaches the program in whatever pump runs when
// it comes: acted on there, it would cut a procedure in the middle (a play
// counted in the song's settings but never in Most Played). Acts put off
// run in the order they came.
void AfterProcedureInHand(std::function<void()> act);

// Runs the acts put off now: for a procedure whose steps are done but that
// goes on waiting in an event loop of its own (the power-down waiting for
// the computer's shut-down), and so never returns to the loop that ran it.
void RunActsPutOff();

// While an InputHold exists no window takes the user's input: the clicks,
// keys and wheel turns its pumps meet are dropped. A procedure that pumps
// only so that its progress shows holds input, so that a click queued
// behind the one that started it (a menu button, a modal window's opener, a
// search) cannot run in the middle of it. A modal window the program opens
// meanwhile (a question to the DJ) still takes input. Nestable; input flows
// again when the last hold ends.
class InputHold {
 public:
  InputHold();
  ~InputHold();
  InputHold(const InputHold&) = delete;
  InputHold& operator=(const InputHold&) = delete;
};

}  // namespace platform
