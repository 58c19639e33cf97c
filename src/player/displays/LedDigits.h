// The LED displays of the window: rows of digit pictures from imgTimerPics,
// where picture d + 1 shows the digit d. A time display has five digit boxes
// (minutes, seconds, tenths) around a colon and a point that the layout
// draws once; a number never comes back from what a display shows.
#pragma once
#include <QString>
#include <array>

namespace controls {
class PictureBox;
}

namespace player {
class frmPlayer;
}

namespace player::displays {

using TimeBoxes = std::array<controls::PictureBox*, 5>;

// The largest time the two minute places show: 99:59.9.
inline constexpr double kLargestShownSeconds = 5999.9;

// The time text of `seconds` as the displays show it, "mm:ss.t": the sign
// dropped, tenths cut off, held at 99:59.9 (and 00:00.0 for no number).
QString LedTimeText(double seconds);

// Shows `digit` (0-9) in `box`; anything else leaves the box as it was.
void ShowDigit(frmPlayer& frm, controls::PictureBox& box, QChar digit);

// Draws the characters 1, 2, 4, 5 and 7 of `text` into the five boxes;
// a character that is no digit leaves its box alone.
void DrawTimeText(frmPlayer& frm, const TimeBoxes& boxes, const QString& text);

// The boxes of the window's time displays.
TimeBoxes DeckElapsed(frmPlayer& frm, int deck);    // deck 1 or 2
TimeBoxes DeckRemaining(frmPlayer& frm, int deck);
TimeBoxes CueEditorStart(frmPlayer& frm);
TimeBoxes LoopEditorStart(frmPlayer& frm);
TimeBoxes LoopEditorStop(frmPlayer& frm);

}  // namespace player::displays
