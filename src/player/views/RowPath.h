// Reading a song row as the list views do: the row's own text is its
// 1-based place in the list, and the song's path stands in the column whose
// header reads exactly "Filename", wherever that column is.
#pragma once
#include <QString>

namespace controls {
class ListView;
class ListItem;
}  // namespace controls

namespace player::views {

// The row's own text as a row number; raises a type mismatch for text that
// is no number.
int RowNumber(const controls::ListItem& row);

// The sub-item number of the "Filename" column; raises "Invalid property
// value" when the list has no such column.
int FilenameSubItem(controls::ListView& list);

// The path in row `n` (from 1) of `list`.
QString RowPath(controls::ListView& list, int n);

}  // namespace player::views
