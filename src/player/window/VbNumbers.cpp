#include "player/window/VbNumbers.h"

#include <cmath>
#include <limits>

#include "platform/VbError.h"

namespace player {
namespace {

[[noreturn]] void Overflow() { throw platform::VbError(platform::vbErrOverflow, QStringLiteral("Overflow")); }

// The blanks a number may stand between: ASCII white space.
bool IsBlank(QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

// Scanned by hand: a search tests every row of a 100,000-song list.
bool IsNumeric(QStringView text) {
  qsizetype i = 0;
  const qsizetype end = text.size();
  while (i < end && IsBlank(text[i])) ++i;
  if (i < end && (text[i] == u'+' || text[i] == u'-')) ++i;
  qsizetype digits = 0;
  while (i < end && IsDigit(text[i])) ++i, ++digits;
  if (i < end && text[i] == u'.') {
    ++i;
    while (i < end && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  while (i < end && IsBlank(text[i])) ++i;
  return i == end;
}

// Most numbers in the lists are short decimals such as the tempo "128.0":
// their digits make a whole number below 2^53, the power of ten they are
// divided by is held exactly too, and one division of the two gives the
// correctly rounded value that the full conversion gives, many times faster.
// Any other text takes the full conversion.
double NumericValue(QStringView text) {
  static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const QStringView number = text.trimmed();
  qsizetype i = 0;
  const bool negative = i < number.size() && number[i] == u'-';
  if (i < number.size() && (number[i] == u'+' || number[i] == u'-')) ++i;
  std::uint64_t whole = 0;
  int digits = 0, decimals = 0;
  bool point = false;
  for (; i < number.size(); ++i) {
    if (IsDigit(number[i])) {
      if (++digits > 15) return number.toDouble();
      whole = whole * 10 + (number[i].unicode() - u'0');
      decimals += point ? 1 : 0;
    } else if (number[i] == u'.' && !point) {
      point = true;
    } else {
      return number.toDouble();
    }
  }
  if (digits == 0) return number.toDouble();
  const double value = static_cast<double>(whole) / kTens[decimals];
  return negative ? -value : value;
}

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
