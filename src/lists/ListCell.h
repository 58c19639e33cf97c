// A value of a list file is cut at read to a length that every list can
// show, as tag texts are: a file written by another tool may hold a line of
// megabytes, which a list view lays out whenever it paints the row (the
// window froze for seconds).
#pragma once
#include <QString>
#include <QStringView>

namespace lists {

// The most UTF-16 units of a value kept: the longest path the system opens
// (4096 bytes), four times the longest tag text.
constexpr qsizetype kMaxCellText = 4096;

// `value` cut to kMaxCellText units, never between the two halves of a
// character outside the Basic Multilingual Plane; `cut` is set when it was.
inline QString CellText(QStringView value, bool& cut) {
  if (value.size() > kMaxCellText) [[unlikely]] {
    cut = true;
    value.truncate(kMaxCellText);
    if (value.back().isHighSurrogate()) value.chop(1);
  }
  return value.toString();
}

// The event logged for a file whose values were cut.
inline QString CellsCutEvent(const QString& path) {
  return QStringLiteral("List file with values longer than %1 characters, each cut to that length: %2")
      .arg(kMaxCellText)
      .arg(path);
}

}  // namespace lists
