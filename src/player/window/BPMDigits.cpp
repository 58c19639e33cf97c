/*
 * Turns a BPM text into four digit pictures on one deck's display; each digit picks image digit +
 * 1 from the timer picture list.
 */
#include "player/window/BPMDigits.h"

#include <algorithm>
#include <cmath>

#include "frame/Trap.h"
#include "player/window/frmPlayer.h"

namespace player {

void ChangeBMPDigits(frmPlayer& frm, int iPlayer, const QString& sNumber) {
  if (iPlayer != 1 && iPlayer != 2) return;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("ChangeBMPDigits")};
  t.step([&] {
    bool ok = false;
    const double value = sNumber.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) throw platform::VbError(platform::vbErrTypeMismatch, QStringLiteral("Type mismatch"));
    // Tenths as a whole number, so that 9.96 shows 010.0 and 127.96 128.0.
    const long tenths = std::lround(std::clamp(value, 0.0, 999.9) * 10);
    // Example: 127.96 gives 1280 tenths, so the digits are 1, 2, 8, 0; the first digit stays at 9
    // or below because 999.9 gives 9999.
    const int digits[] = {int(tenths / 1000), int(tenths / 100 % 10), int(tenths / 10 % 10), int(tenths % 10)};
    const int first = iPlayer == 1 ? 0 : 4;
    for (int i = 0; i < 4; ++i)
      frm.picBPMDigit(first + i).setPicture(frm.imgTimerPics.ListImages(digits[i] + 1).Picture);
  });
}

}  // namespace player
