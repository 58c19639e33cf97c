/*
 * Draws the clock each time UpdateClock runs: the weekday into a label, the hours, minutes and
 * seconds into six digit boxes, and AM, PM or picture 12 into sign box 8. TwelveHourClock picks
 * the mode again on every call by scanning the locale's long time format.
 */
#include "player/displays/ClockDisplay.h"

#include <QLocale>

#include "frame/Trap.h"
#include "platform/Clock.h"
#include "player/displays/LedDigits.h"
#include "player/window/frmPlayer.h"

namespace player::displays {

bool TwelveHourClock() {
  // An AM/PM marker outside the format's quoted text: Esperanto writes
  // "H-'a' 'horo'" and counts its hours to 24.
  bool quoted = false;
  // Each quote flips the state, so a letter inside quoted text is skipped; a doubled quote flips
  // twice and leaves the state as it was.
  for (const QChar c : QLocale().timeFormat(QLocale::LongFormat)) {
    if (c == u'\'')
      quoted = !quoted;
    else if (!quoted && (c == u'a' || c == u'A'))
      return true;
  }
  return false;
}

}  // namespace player::displays

namespace player {

void frmPlayer::UpdateClock() {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("UpdateClock")};
  const QDateTime now = platform::clock().Now();
  t.step([&] {
    const QString weekday = QLocale().dayName(now.date().dayOfWeek(), QLocale::LongFormat);
    // Set only when it differs, so an unchanged weekday is not repainted on every tick.
    if (lblPlaylistInfo()(0).Caption() != weekday) lblPlaylistInfo()(0).setCaption(weekday);
  });
  const QTime time = now.time();
  int hours = time.hour();
  t.step([&] {
    controls::PictureBox& sign = picClockDigits(8);
    if (displays::TwelveHourClock()) {
      sign.setPicture(imgTimerPics.ListImages(hours < 12 ? 29 : 30).Picture);
      // Noon and midnight both show as 12: hour 0 gives 12 AM, hour 13 gives 1 PM.
      hours = hours % 12 == 0 ? 12 : hours % 12;
    } else if (sign.Picture() != imgTimerPics.ListImages(12).Picture) {
      sign.setPicture(imgTimerPics.ListImages(12).Picture);
    }
  });
  const int values[6] = {hours / 10, hours % 10, time.minute() / 10, time.minute() % 10, time.second() / 10,
                         time.second() % 10};
  // Boxes 2 and 5 are the colons and box 8 is the sign, so those are skipped.
  const int boxes[6] = {0, 1, 3, 4, 6, 7};
  for (int i = 0; i < 6; ++i)
    t.step([&] { displays::ShowDigit(*this, picClockDigits(boxes[i]), QChar('0' + values[i])); });
}

}  // namespace player
