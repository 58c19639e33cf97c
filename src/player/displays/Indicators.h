// What the one-second tick shows: the uptime line, the headphone buttons
// that blink while the headphones follow a deck, and the ticker's colour
// (blinking yellow and red, red for a critical message, else yellow).
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::displays {

inline constexpr long kTickerYellow = 0x0000FFFF;
inline constexpr long kTickerRed = 0x000000FF;

// "Uptime: " and the whole seconds `u` in the largest unit that fits
// (seconds up to 60, then minutes, hours, and days on a line of their own).
QString UptimeText(qint64 u);
void ShowUptime(frmPlayer& frm);
void BlinkHeadphoneButtons(frmPlayer& frm);
void SetTickerColor(frmPlayer& frm);

}  // namespace player::displays
