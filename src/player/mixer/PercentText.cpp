/*
 * Turns two numbers into a rounded percentage change and formats it for the pitch label.
 */
#include "player/mixer/PercentText.h"

#include <QLocale>
#include <cmath>

#include "platform/VbError.h"

namespace player::mixer {

double PercentChange(double base, double value, double decimals) {
  if (base == 0) throw platform::VbError(11, QStringLiteral("Division by zero"));
  // Base 44100, value 45000: -2.0408, times 100 is -204.08, rounded to -204, giving -2.04.
  const double percent = (base - value) / base * 100;
  // The default rounding mode sends exact halves to the even neighbour.
  const double scale = std::pow(10.0, std::nearbyint(decimals));
  const double rounded = std::nearbyint(percent * scale) / scale;
  return rounded == 0 ? 0.0 : rounded;  // never "-0"
}

QString PercentText(double percent) {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  // Up to 15 significant digits, so a rounded value prints without trailing zeros.
  return locale.toString(percent, 'g', 15) + QStringLiteral(" %");
}

QString CalcPercChange(double NumA, double NumB, double ExpressedTo) {
  return PercentText(PercentChange(NumA, NumB, ExpressedTo));
}

}  // namespace player::mixer
