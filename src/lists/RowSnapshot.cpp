/*
 * Copies a row's cells and colour out and back in, and reads row numbers from number cells,
 * raising platform errors when the number or the selection is missing.
 */
#include "lists/RowSnapshot.h"

#include "lists/PlaylistRowCells.h"
#include "platform/VbError.h"

namespace lists {

RowSnapshot TakeSnapshot(const controls::ListItem& item, int columns) {
  RowSnapshot snapshot;
  snapshot.cells.reserve(columns - 1);
  // With 7 headers, sub-items 1 to 6 are copied; the number cell is left out, and PutSnapshot
  // never writes it, so a target row keeps its own number.
  for (int j = 1; j < columns; ++j) snapshot.cells.push_back(item.SubItems(j));
  snapshot.colorName = ColorName(item.ForeColor());
  return snapshot;
}

void PutSnapshot(controls::ListItem item, const RowSnapshot& snapshot) {
  const long color = ColorOfName(snapshot.colorName);
  item.setForeColor(color);
  for (int j = 1; j <= snapshot.cells.size(); ++j) {
    item.setSubItems(j, snapshot.cells[j - 1]);
    item.ListSubItems(j).setForeColor(color);
  }
}

int RowNumberOf(const controls::ListItem& item) {
  bool ok = false;
  // Spaces around the number are trimmed first, so " 12 " gives 12, while "12a" raises.
  const int number = item.Text().trimmed().toInt(&ok);
  if (!ok) throw platform::VbError(platform::vbErrTypeMismatch, QStringLiteral("Type mismatch"));
  return number;
}

int SelectedRowNumber(controls::ListView& list) {
  const std::optional<controls::ListItem> selected = list.SelectedItem();
  if (!selected) throw platform::VbError(platform::vbErrObjectNotSet, QStringLiteral("No row is selected"));
  return RowNumberOf(*selected);
}

}  // namespace lists
