#include "player/displays/ClockDisplay.h"

#include <QLocale>

#include "frame/Trap.h"
#include "platform/Clock.h"
#include "player/displays/LedDigits.h"
#include "player/window/frmPlayer.h"

namespace player::displays {
namespace {
std::optional<bool>& twelveOverride() {
  static std::optional<bool> twelve;
  return twelve;
}
}  // namespace

bool TwelveHourClock() {
  if (twelveOverride()) return *twelveOverride();
  const QString format = QLocale().timeFormat(QLocale::LongFormat);
  return format.contains(QLatin1Char('A')) || format.contains(QLatin1Char('a'));
}

void setTwelveHourClock(std::optional<bool> twelve) { twelveOverride() = twelve; }

}  // namespace player::displays

namespace player {

void frmPlayer::UpdateClock() {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("UpdateClock")};
  const QDateTime now = platform::clock().Now();
  t.step([&] {
    const QString weekday = QLocale().dayName(now.date().dayOfWeek(), QLocale::LongFormat);
    if (lblPlaylistInfo()(0).Caption() != weekday) lblPlaylistInfo()(0).setCaption(weekday);
  });
  const QTime time = now.time();
  int hours = time.hour();
  t.step([&] {
    controls::PictureBox& sign = picClockDigits(8);
    if (displays::TwelveHourClock()) {
      sign.setPicture(imgTimerPics.ListImages(hours < 12 ? 29 : 30).Picture);
      hours = hours % 12 == 0 ? 12 : hours % 12;
    } else if (sign.Picture() != imgTimerPics.ListImages(12).Picture) {
      sign.setPicture(imgTimerPics.ListImages(12).Picture);
    }
  });
  const int values[6] = {hours / 10, hours % 10, time.minute() / 10, time.minute() % 10, time.second() / 10,
                         time.second() % 10};
  const int boxes[6] = {0, 1, 3, 4, 6, 7};
  for (int i = 0; i < 6; ++i)
    t.step([&] { displays::ShowDigit(*this, picClockDigits(boxes[i]), QChar('0' + values[i])); });
}

}  // namespace player
