// What the one-second tick shows: the uptime line and the headphone buttons
// that blink while the headphones follow a deck.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::displays {

// "Uptime: " and the whole seconds `u` in the largest unit that fits
// (seconds up to 60, then minutes, hours, and days on a line of their own).
QString UptimeText(qint64 u);
void ShowUptime(frmPlayer& frm);
void BlinkHeadphoneButtons(frmPlayer& frm);

}  // namespace player::displays
