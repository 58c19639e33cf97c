#include "lists/ListText.h"

#include <algorithm>

namespace lists {
namespace {
bool BreaksLine(QChar c) { return c == u'\t' || c == u'\r' || c == u'\n'; }
}  // namespace

QString LineSafe(QString value) {
  const auto first = std::find_if(value.cbegin(), value.cend(), BreaksLine);
  if (first == value.cend()) return value;  // the common case: no copy
  for (qsizetype i = first - value.cbegin(); i < value.size(); ++i)
    if (BreaksLine(value[i])) value[i] = u' ';
  return value;
}

}  // namespace lists
