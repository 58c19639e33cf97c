// Tag fields pad with spaces; only code 32 is trimmed, so a field's other
// blanks (a tab, a no-break space) stay as the tag holds them.
#pragma once
#include <QString>

namespace songs {

// `text` without its leading and trailing spaces.
inline QString TrimSpaces(const QString& text) {
  qsizetype from = 0, to = text.size();
  while (from < to && text[from] == QChar(' ')) ++from;
  while (to > from && text[to - 1] == QChar(' ')) --to;
  return text.mid(from, to - from);
}

}  // namespace songs
