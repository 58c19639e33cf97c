// The ticker's display: the 20 ms step that moves the text, counts its two
// passes, ends the display and starts the next queued row; the one-second
// steps (colour and idle count); the ticker reset; and the pause while the
// left button is held on the ticker.
//
// The per-tick work of the window's TimerMessages is TimerMessages_Timer;
// the one-second tick runs TickerColourStep and, later in the same tick,
// TickerIdleStep.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::ticker {

void TimerMessages_Timer(frmPlayer& frm);
// Ready: the next tick starts the head row with the counters of a new display.
void StartNewMessage(frmPlayer& frm);
// Blinks the text, or colours it by the head row's SubType.
void TickerColourStep(frmPlayer& frm);
// Counts a second of idleness.
void TickerIdleStep(frmPlayer& frm);

// The ticker reset: the display on show ends and the ticker falls idle. The
// head row leaves the queue only when it belongs to a display (the one that
// ends, or a queued one an immediate message interrupted); a row still
// waiting for its turn stays.
void TurnOffPlayerMessages(frmPlayer& frm);

// Unloading deck `deck` (1 or 2) ends its song message when that message
// is on show: the ticker falls idle with its ordinary pointer and yellow
// text (the stand-by copy's text too) and the deck's marker row leaves the
// queue; the stand-by copy keeps its panel.
void EndDeckMessage(frmPlayer& frm, int deck);

// Starts the display of the head row (the ticker is ready and a row waits).
void StartHeadDisplay(frmPlayer& frm);

// The pause: left button down and up on the ticker's text or window.
void lblMessage_MouseDown(frmPlayer& frm, int Button);
void lblMessage_MouseUp(frmPlayer& frm, int Button);
void picMessHolder_MouseDown(frmPlayer& frm, int Button);
void picMessHolder_MouseUp(frmPlayer& frm, int Button);

}  // namespace player::ticker
