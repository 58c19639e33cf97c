// A row held in memory while a move or a mix-up puts it elsewhere: the
// texts of every cell after the number cell (one per column header after
// the first) and the row's colour, carried by name. Cells are kept apart,
// not joined by TAB, so a cell that holds a TAB still travels whole.
#pragma once
#include <QString>
#include <QStringList>

#include "platform/listview/ListView.h"

namespace lists {

struct RowSnapshot {
  QStringList cells;  // cells 2 to C
  QString colorName;  // the number cell's colour (PlaylistRowCells.h)
};

// The snapshot of `item`, C being the number of the list's column headers.
RowSnapshot TakeSnapshot(const controls::ListItem& item, int columns);

// Writes the snapshot's cells into cells 2 to C of `item`, and its colour
// onto the number cell and each of those cells.
void PutSnapshot(controls::ListItem item, const RowSnapshot& snapshot);

// A row's position as its number cell shows it; raises a type mismatch
// when the cell holds no whole number.
int RowNumberOf(const controls::ListItem& item);

// The selected row's number; raises an error when no row is selected.
int SelectedRowNumber(controls::ListView& list);

}  // namespace lists
