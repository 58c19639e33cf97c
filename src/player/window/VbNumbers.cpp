#include "player/window/VbNumbers.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "platform/VbError.h"

namespace player {
namespace {

[[noreturn]] void Overflow() { throw platform::VbError(platform::vbErrOverflow, QStringLiteral("Overflow")); }

}  // namespace

bool IsNumeric(const QString& text) {
  static const QRegularExpression numeric(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)\s*$)"));
  return numeric.match(text).hasMatch();
}

double NumericValue(const QString& text) { return text.trimmed().toDouble(); }

double RoundAway(double value) { return std::round(value); }

double RoundEven(double value) { return std::nearbyint(value); }

bool FitsInteger(double whole) {
  return whole >= std::numeric_limits<std::int16_t>::min() && whole <= std::numeric_limits<std::int16_t>::max();
}

std::int16_t ToInteger(double whole) {
  if (!FitsInteger(whole)) Overflow();
  return static_cast<std::int16_t>(whole);
}

std::int32_t ToLong(double whole) {
  if (!(whole >= std::numeric_limits<std::int32_t>::min() && whole <= std::numeric_limits<std::int32_t>::max()))
    Overflow();
  return static_cast<std::int32_t>(whole);
}

}  // namespace player
