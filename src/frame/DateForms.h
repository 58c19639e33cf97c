// The fixed date and time forms of everything shown or stored, whatever the
// desktop's locale.
#pragma once
#include <QDateTime>
#include <QString>

namespace frame {

// "12/13/2026 8:05:09 PM": the short date and the long time.
QString GeneralDate(const QDateTime& when);
// "12/13/2026".
QString ShortDate(const QDate& day);
// The day a short date text names ("12/13/2026", "2/3/2027"); an invalid
// date for any other text.
QDate ReadShortDate(const QString& text);
// "8:05:09 PM": the long time.
QString LongTime(const QTime& time);
// "20:05:09": the 24-hour time of day, two digits each.
QString TimeOfDay24(const QTime& time);

}  // namespace frame
