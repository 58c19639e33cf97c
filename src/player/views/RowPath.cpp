/*
 * Turns a row into its row number and its path, and raises VbError when either cannot be read. The
 * focus poll swallows these errors.
 */
#include "player/views/RowPath.h"

#include "platform/VbError.h"
#include "platform/listview/ListView.h"

namespace player::views {

int RowNumber(const controls::ListItem& row) {
  bool ok = false;
  // The number is truncated, so " 12 " gives 12 and "3.7" gives 3.
  const double n = row.Text().trimmed().toDouble(&ok);
  if (!ok) throw platform::VbError(platform::vbErrTypeMismatch, QStringLiteral("Type mismatch"));
  return static_cast<int>(n);
}

int FilenameSubItem(controls::ListView& list) {
  for (int c = 1; c <= list.ColumnHeaders.Count(); ++c)
    if (list.ColumnHeaders(c).Text() == u"Filename") return c - 1;
  throw platform::VbError(controls::kErrInvalidPropertyValue, QStringLiteral("Invalid property value"));
}

// Throws when the list has no Filename column; n counts from 1.
QString RowPath(controls::ListView& list, int n) { return list.ListItems(n).SubItems(FilenameSubItem(list)); }

}  // namespace player::views
