// The ticker's looks, pictures 13 to 16 of imgTimerPics shown by
// picUnchanged(1), the left edge of the ticker window for each, and the two
// text colours.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::ticker {

inline constexpr int kIdleLook = 13;   // the program's name on the bare panel
inline constexpr int kPlainLook = 14;  // a "Simple" message
inline constexpr int kDeck1Look = 15;  // deck 1's song message: arrow to the left
inline constexpr int kDeck2Look = 16;  // deck 2's song message: arrow to the right

inline constexpr long kYellow = 65535;  // the ordinary text
inline constexpr long kRed = 255;       // "Crit" text and the red phase of blinking

// Puts up the look of a message of `type` with its window's left edge; a
// type without a look of its own leaves both as they are.
void ShowLookFor(frmPlayer& frm, const QString& type);
// Puts up look `look` (13-16).
void ShowLook(frmPlayer& frm, int look);
bool ShowsLook(frmPlayer& frm, int look);
// Both ticker texts (the window's and the stand-by mirror's) in `color`.
void ColourTexts(frmPlayer& frm, long color);
// Both texts centred or left-aligned.
void AlignTexts(frmPlayer& frm, bool centred);

}  // namespace player::ticker
