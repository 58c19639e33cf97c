/*
 * Builds the uptime caption from the seconds since the window's load start. It also flips each
 * following headphone button between its two pictures.
 */
#include "player/displays/Indicators.h"

#include <cmath>

#include "frame/TimeFormat.h"
#include "platform/Clock.h"
#include "player/decks/DeckVariables.h"
#include "player/window/frmPlayer.h"

namespace player::displays {

QString UptimeText(qint64 u) {
  // At the edges, 60 s stays in seconds, 61 s goes to minutes, 3600 s to hours and 86400 s to
  // days, the one unit whose text starts on a new line.
  const int unit = u <= 60 ? 0 : u < 3600 ? 1 : u < 86400 ? 2 : 3;
  const QString text = Time::FormatElapsedTime(static_cast<double>(u), unit, true, true, QString()).toString();
  return QStringLiteral("Uptime: ") + (unit == 3 ? QStringLiteral("\r\n") : QString()) + text;
}

void ShowUptime(frmPlayer& frm) {
  // Measured on the monotonic clock, so it keeps growing across midnight.
  const qint64 u = std::llround(platform::clock().Monotonic() - frm.sngLoadStartTime);
  frm.lblPlaylistInfo()(16).setCaption(UptimeText(u));
}

void BlinkHeadphoneButtons(frmPlayer& frm) {
  const struct {
    bool on;
    int button, first, second;
  } decks[] = {{modVariables::bHPOnP1, 153, 214, 215}, {modVariables::bHPOnP2, 154, 217, 218}};
  for (const auto& d : decks) {
    if (!d.on) continue;
    controls::PictureBox& button = frm.picPLMenu()(d.button);
    const auto first = frm.imgButtons.ListImages(d.first).Picture;
    const auto second = frm.imgButtons.ListImages(d.second).Picture;
    // A button showing neither picture of its pair is left alone, so it starts blinking only once
    // it shows one of the two.
    if (button.Picture() == first) button.setPicture(second);
    else if (button.Picture() == second) button.setPicture(first);
  }
}

}  // namespace player::displays
