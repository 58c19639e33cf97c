/*
 * Both column helpers leave the sizing to the list's own AutoSizeColumn, with one call per column.
 * FindInList walks a combo box's items in a circle, starting just after a given index.
 */
#include "frame/utilities/modAutoSizeListView.h"

#include "platform/controls/ComboBox.h"
#include "platform/listview/ListView.h"

namespace modAutoSizeListView {

void AutoSizeAllColumns(controls::ListView& list) {
  for (int column = 0; column < list.ColumnHeaders.Count(); ++column) list.AutoSizeColumn(column);
}

void AutoSizeLastColumn(controls::ListView& list) {
  const int last = list.ColumnHeaders.Count() - 1;
  if (last >= 0) list.AutoSizeColumn(last);
}

int FindInList(const controls::ComboBox& control, const QString& text, int start, bool exact) {
  const int count = control.ListCount();
  if (count == 0) return -1;
  // Example: with 5 items and start 3, the search runs 4, 0, 1, 2, 3, so the start item is tested
  // last. A start of -1 or 7 begins at 0, and each item is tested once either way.
  const int first = (start < 0 || start >= count) ? 0 : start + 1;
  for (int step = 0; step < count; ++step) {
    const int index = (first + step) % count;
    const QString item = control.List(index);
    const bool found = exact ? item.compare(text, Qt::CaseInsensitive) == 0
                             : item.startsWith(text, Qt::CaseInsensitive);
    if (found) return index;
  }
  return -1;
}

}  // namespace modAutoSizeListView
