// The decks' BPM digits: three places before a fixed point and one after,
// with leading zeros (000.0 to 999.9). The BPM comes as text in the stored
// form ("." as the decimal point); a value of 1000 or more is held at 999.9,
// since the display has no place for a fourth digit. A negative value is no
// BPM: its sign lands in the units place and it is reported like any text
// that is no number.
#include <algorithm>
#include <cmath>

#include "frame/Trap.h"
#include "player/displays/LedDigits.h"
#include "player/window/frmPlayer.h"

namespace player {

void frmPlayer::ChangeBMPDigits(int iPlayer, const QString& sNumber) {
  if (iPlayer != 1 && iPlayer != 2) return;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("ChangeBMPDigits")};
  double value = 0;
  bool ok = false;
  t.step([&] {
    value = sNumber.trimmed().toDouble(&ok);
    ok = ok && std::isfinite(value);
    if (!ok) throw platform::VbError(platform::vbErrTypeMismatch, QStringLiteral("Type mismatch"));
  });
  // No number, no digits to show: the display keeps what it shows.
  if (!ok) return;
  // Tenths, rounded half away from zero as the number was formatted.
  const double rounded = std::round(value * 10.0);
  const int first = iPlayer == 1 ? 0 : 4;
  if (rounded < 0) {
    // "00" and the sign: the two leading zeros are drawn, the sign is not.
    for (int i = 0; i < 2; ++i) t.step([&] { displays::ShowDigit(*this, picBPMDigit(first + i), QChar('0')); });
    t.step([&] { throw platform::VbError(platform::vbErrTypeMismatch, QStringLiteral("Type mismatch")); });
    return;
  }
  const long tenths = std::lround(std::min(rounded, 9999.0));
  const int digits[4] = {int(tenths / 1000), int(tenths / 100 % 10), int(tenths / 10 % 10), int(tenths % 10)};
  for (int i = 0; i < 4; ++i)
    t.step([&] { displays::ShowDigit(*this, picBPMDigit(first + i), QChar('0' + digits[i])); });
}

}  // namespace player
