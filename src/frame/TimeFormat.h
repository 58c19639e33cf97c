// Times as the DJ sees them. The main window's SecondsToTime, TimeToSeconds
// and SecondsToTimeLong live here, since they need nothing of the window.
#pragma once
#include <QString>
#include <QVariant>

namespace frame {

// "mm:ss.t": total minutes (two digits at least), seconds, and the tenths
// digit cut off, never rounded; the sign is dropped. 65.97 gives "01:05.9".
// Follows the error convention: from 32768 minutes on it reports an overflow.
QString SecondsToTime(double seconds);

// Whole seconds of a "m:ss" text: the minutes up to the ":" and the two
// characters after it, each rounded; 0 when the minutes are not a number.
// Seconds that are not a number go to the error reporter (and give 0).
int TimeToSeconds(const QString& time);

// `hours` added to the zero date (12/30/1899 0:00:00), as "dd:hh:mm:ss"
// (day of the month, 24-hour clock).
QString SecondsToTimeLong(double hours);

}  // namespace frame

namespace Time {

// A duration with `largestUnit` (0 seconds .. 5 years) as its largest unit:
// "1 h, 2 min, 5 sec" (breakdown, unit words) or "1 hours." (unit words
// only); without unit words a number, or with breakdown the numbers joined
// by `separator`. The integer 0 for more than 2147483647 seconds, a unit
// above 5 or a separator of more than one character. A double holds the
// seconds, a qint64 the whole totals.
QVariant FormatElapsedTime(double seconds, int largestUnit, bool breakdown, bool unitWords,
                           const QString& separator);

}  // namespace Time
