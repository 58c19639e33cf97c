// The decks' BPM digits: three places before a fixed point and one after,
// with leading zeros (000.0 to 999.9). The BPM comes as text in the stored
// form ("." as the decimal point); a value outside 0.0-999.9 is held at the
// nearer end, since the display has no place for a fourth digit or a sign.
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
  const long tenths = std::lround(std::clamp(std::round(value * 10.0), 0.0, 9999.0));
  const int digits[4] = {int(tenths / 1000), int(tenths / 100 % 10), int(tenths / 10 % 10), int(tenths % 10)};
  const int first = iPlayer == 1 ? 0 : 4;
  for (int i = 0; i < 4; ++i)
    t.step([&] { displays::ShowDigit(*this, picBPMDigit(first + i), QChar('0' + digits[i])); });
}

}  // namespace player
