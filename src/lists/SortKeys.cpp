#include "lists/SortKeys.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>
#include <optional>

namespace lists {
namespace {

std::optional<QDateTime> ReadDate(const QString& text) {
  static const char* const forms[] = {"M/d/yyyy h:mm:ss AP", "M/d/yyyy h:mm AP", "M/d/yyyy H:mm:ss",
                                      "M/d/yyyy H:mm",       "M/d/yyyy"};
  const QLocale c = QLocale::c();
  const QString trimmed = text.trimmed();
  for (const char* form : forms) {
    const QDateTime when = c.toDateTime(trimmed, QLatin1String(form));
    if (when.isValid()) return when;
  }
  return std::nullopt;
}

QString PositiveKey(double v) {
  // The shortest digits that read back as v are found far faster than all
  // thirty decimals, and keep the order of the numbers: a search sorts
  // thousands of tempos by these keys while the DJ waits.
  QString text = QString::number(v, 'f', QLocale::FloatingPointShortest);
  qsizetype point = text.indexOf(u'.');
  if (point < 0) {
    point = text.size();
    text += u'.';
  }
  const qsizetype decimals = text.size() - point - 1;
  if (decimals > 30) text = QString::number(v, 'f', 30);
  else text.append(QString(30 - decimals, u'0'));
  if (point < 30) text.prepend(QString(30 - point, u'0'));
  return text;
}

}  // namespace

QString DateSortKey(const QString& cell) {
  const std::optional<QDateTime> when = ReadDate(cell);
  return when ? when->toString(QStringLiteral("yyyyMMddHHmmss")) : QString();
}

QString NumberSortKey(const QString& cell) {
  bool ok = false;
  const double v = cell.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(v)) return {};
  if (v < 0) return QLatin1String("&") + ReverseSortKey(PositiveKey(-v));
  return PositiveKey(v == 0 ? 0.0 : v);  // -0 reads as 0
}

QString ReverseSortKey(QString key) {
  for (QChar& c : key)
    if (c >= u'0' && c <= u'9') c = QChar(u'9' - (c.unicode() - u'0'));
  return key;
}

}  // namespace lists
