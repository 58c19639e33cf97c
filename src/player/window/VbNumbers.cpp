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

double NumericValue(QStringView text) { return text.trimmed().toDouble(); }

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
