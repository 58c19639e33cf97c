#include "frame/TimeFormat.h"

#include <QDateTime>
#include <QStringList>
#include <cmath>

#include "frame/Trap.h"

namespace frame {
namespace {

// A number in its shortest form of up to 15 significant digits, "." as the
// decimal point, whole values without one, and never in exponent form: the
// tenths of 0.000015 are the "0" after its point, not the "5" of "1.5e-05".
QString numberText(double value) {
  const QString text = QString::number(value, 'g', 15);
  const qsizetype e = text.indexOf(QChar('e'));
  if (e < 0) return text;
  QString digits = text.left(e);
  const bool negative = digits.startsWith(QChar('-'));
  if (negative) digits.remove(0, 1);
  digits.remove(QChar('.'));  // the significant digits, the first before the point
  const qsizetype point = text.mid(e + 1).toInt() + 1;
  QString plain;
  if (point <= 0)
    plain = QStringLiteral("0.") + QString(-point, QChar('0')) + digits;
  else if (point >= digits.size())
    plain = digits + QString(point - digits.size(), QChar('0'));
  else
    plain = digits.left(point) + QChar('.') + digits.mid(point);
  return negative ? QChar('-') + plain : plain;
}

QString twoDigits(qint64 n) { return n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n); }

// Minutes are counted in 16 bits.
constexpr double kMaxMinutes = 32767;

}  // namespace

QString SecondsToTime(double seconds) {
  QString result;
  double whole = 0;
  qint64 minutes = 0;
  Trap t{QStringLiteral("frmPlayer"), QStringLiteral("SecondsToTime")};
  t.step([&] { whole = std::trunc(std::fabs(seconds)); });
  t.step([&] {
    if (!(whole / 60 < kMaxMinutes + 1)) throw platform::VbError(platform::vbErrOverflow, QStringLiteral("Overflow"));
    minutes = static_cast<qint64>(whole / 60);
  });
  t.step([&] {
    const qint64 secs = static_cast<qint64>(std::fmod(whole, 60));
    // The tenths digit follows a "." among the first eight characters of the
    // number's text (the sign included).
    const QString text = numberText(seconds);
    const qsizetype point = text.left(8).indexOf(QChar('.'));
    const QChar tenths = point >= 0 ? text[point + 1] : QChar('0');
    result = twoDigits(minutes) + QChar(':') + twoDigits(secs) + QChar('.') + tenths;
  });
  return result;
}

int TimeToSeconds(const QString& time) {
  int result = 0;
  Trap t{QStringLiteral("frmPlayer"), QStringLiteral("TimeToSeconds")};
  t.step([&] {
    // The minutes are read up to the colon, not as the first two characters:
    // SecondsToTime writes a song or mix of 100 minutes or more with three
    // digits, which two characters would read as a tenth of its length.
    const qsizetype colon = time.indexOf(QChar(':'));
    bool ok = false;
    const double minutes = (colon < 0 ? time : time.left(colon)).trimmed().toDouble(&ok);
    if (!ok) return;
    const double secs = time.mid(colon + 1, 2).trimmed().toDouble(&ok);
    if (colon < 0 || !ok)
      throw platform::VbError(platform::vbErrTypeMismatch, QStringLiteral("Type mismatch"));
    result = static_cast<int>(std::nearbyint(minutes) * 60 + std::nearbyint(secs));
  });
  return result;
}

QString SecondsToTimeLong(double hours) {
  QString result;
  Trap t{QStringLiteral("frmPlayer"), QStringLiteral("SecondsToTimeLong")};
  t.step([&] {
    const double seconds = std::nearbyint(hours * 3600);
    // The range of dates: years 100 to 9999.
    if (!(std::fabs(seconds) < 2.9e11)) throw platform::VbError(platform::vbErrOverflow, QStringLiteral("Overflow"));
    const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    result = zero.addSecs(static_cast<qint64>(seconds)).toString(QStringLiteral("dd:HH:mm:ss"));
  });
  return result;
}

}  // namespace frame

namespace Time {

QVariant FormatElapsedTime(double seconds, int largestUnit, bool breakdown, bool unitWords,
                           const QString& separator) {
  if (seconds > 2147483647.0 || largestUnit > 5 || separator.size() > 1) return QVariant(0);
  const qint64 n = static_cast<qint64>(std::nearbyint(seconds));  // halves to the even neighbour
  const qint64 M = n / 60, H = M / 60, D = H / 24, W = D / 7, Y = D / 365;
  const double r = seconds - 60.0 * static_cast<double>(M);
  const qint64 totals[] = {0, M, H, D, W, Y};
  // The parts shown for each unit, largest first: its total, then the
  // remainders of the smaller units.
  const qint64 remainders[] = {W - 52 * Y, D - 7 * W, H - 24 * D, M - 60 * H};
  static const char* const kTotalWords[] = {" seconds.", " minutes.", " hours.", " days.", " weeks.", " years."};
  static const char* const kShortWords[] = {" sec", " min, ", " h, ", " d, ", " w, ", " y, "};

  if (largestUnit < 0) largestUnit = 0;
  if (!breakdown || largestUnit == 0) {
    if (!unitWords) return largestUnit == 0 ? QVariant(seconds) : QVariant(totals[largestUnit]);
    const QString number = largestUnit == 0 ? frame::numberText(seconds) : QString::number(totals[largestUnit]);
    return number + QLatin1String(breakdown ? kShortWords[0] : kTotalWords[largestUnit]);
  }
  QStringList parts{QString::number(totals[largestUnit])};
  for (int unit = largestUnit - 1; unit >= 1; --unit) parts << QString::number(remainders[4 - unit]);
  parts << frame::numberText(r);
  if (!unitWords) return parts.join(separator);
  QString text;
  for (int i = 0; i < parts.size(); ++i) text += parts[i] + QLatin1String(kShortWords[largestUnit - i]);
  return text;
}

}  // namespace Time
