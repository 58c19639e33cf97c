/*
 * Formats and parses dates and times with fixed format strings, so the text is the same on every
 * desktop; the short date is read back in the same form it is written.
 */
#include "frame/DateForms.h"

// QDate/QTime::toString(format) use the C locale, so "AP" is "AM"/"PM".
namespace frame {

QString GeneralDate(const QDateTime& when) { return when.toString(QStringLiteral("M/d/yyyy h:mm:ss AP")); }

QString ShortDate(const QDate& day) { return day.toString(QStringLiteral("M/d/yyyy")); }

QDate ReadShortDate(const QString& text) { return QDate::fromString(text, QStringLiteral("M/d/yyyy")); }

QString LongTime(const QTime& time) { return time.toString(QStringLiteral("h:mm:ss AP")); }

QString TimeOfDay24(const QTime& time) { return time.toString(QStringLiteral("HH:mm:ss")); }

}  // namespace frame
