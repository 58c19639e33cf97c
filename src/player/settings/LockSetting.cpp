/*
 * Reads the number carried in the first two characters of a lock or unlock choice, rounded to a
 * whole number.
 */
#include "player/settings/LockSetting.h"

#include "player/window/VbNumbers.h"

namespace player::settings {

int LockSetting(const QString& value) {
  if (value == u"Never" || value.size() <= 1) return 0;
  const QString firstTwo = value.left(2);
  return IsNumeric(firstTwo) ? ToLong(RoundEven(NumericValue(firstTwo))) : 0;
}

}  // namespace player::settings
