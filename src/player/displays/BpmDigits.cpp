// The decks' BPM digits: three places before a fixed point and one after,
// with leading zeros (000.0 to 999.9). The BPM comes as text in the stored
// form ("." as the decimal point); a value of 1000 or more is held at 999.9,
// since the display has no place for a fourth digit. Each place is drawn
// from its character of the number's text ("095.3", "128"); a negative
// value is no BPM: its sign lands in the units place, which is reported like
// any text that is no number, and Ignore goes on with the tenths.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "frame/Trap.h"
#include "player/displays/LedDigits.h"
#include "player/window/frmPlayer.h"

namespace player {
namespace {

[[noreturn]] void TypeMismatch() {
  throw platform::VbError(platform::vbErrTypeMismatch, QStringLiteral("Type mismatch"));
}

// The number in tenths as the display writes it: its shortest form, with
// "00" before a value under 10 and "0" before one under 100 ("007.2",
// "010", "128.5", "00-5").
QString BpmText(long tenths) {
  const long whole = std::labs(tenths) / 10, tenth = std::labs(tenths) % 10;
  QString text = QString::number(whole);
  if (tenth != 0) text += QLatin1Char('.') + QString::number(tenth);
  if (tenths < 0) text.prepend(QLatin1Char('-'));
  if (tenths < 100) text.prepend(QStringLiteral("00"));
  else if (tenths < 1000) text.prepend(QLatin1Char('0'));
  return text;
}

}  // namespace

void frmPlayer::ChangeBMPDigits(int iPlayer, const QString& sNumber) {
  if (iPlayer != 1 && iPlayer != 2) return;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("ChangeBMPDigits")};
  double value = 0;
  bool ok = false;
  t.step([&] {
    value = sNumber.trimmed().toDouble(&ok);
    ok = ok && std::isfinite(value);
    if (!ok) TypeMismatch();
  });
  // No number, no digits to show: the display keeps what it shows.
  if (!ok) return;
  // Tenths, rounded half away from zero as the number was formatted.
  const QString text = BpmText(std::lround(std::clamp(std::round(value * 10.0), -9999.0, 9999.0)));
  // Hundreds, tens and units, then the tenths: the character after the
  // point, or 0 for a whole number.
  const QChar places[4] = {text[0], text[1], text[2], text.size() > 4 ? text[4] : QLatin1Char('0')};
  const int first = iPlayer == 1 ? 0 : 4;
  for (int i = 0; i < 4; ++i)
    t.step([&] {
      if (!places[i].isDigit()) TypeMismatch();
      displays::ShowDigit(*this, picBPMDigit(first + i), places[i]);
    });
}

}  // namespace player
