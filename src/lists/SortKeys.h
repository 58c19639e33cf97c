// Sort keys whose text order is the order of dates or numbers, for the
// keyed sort of a list column. Dates and numbers are read in the program's
// fixed forms (M/d/yyyy h:mm:ss AM, "." as the decimal point).
#pragma once
#include <QString>

namespace lists {

// "yyyyMMddHHmmss" of a cell that holds a date (a date alone gives zeros for
// the time); "" for any other text.
QString DateSortKey(const QString& cell);

// For a number v >= 0: at least 30 digits before the point and exactly 30
// after it (61 characters below 10^30). For v < 0: "&" followed by the
// descending form of the key of -v. "" for a cell that is not a number.
// Ascending text order: no number, then the most negative up to the largest.
QString NumberSortKey(const QString& cell);

// Every digit d of `key` replaced by 9 - d; anything else stays.
QString ReverseSortKey(QString key);

}  // namespace lists
