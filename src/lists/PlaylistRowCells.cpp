/*
 * Builds, reads and colours playlist rows in a list view, and maps column headers to sub-item
 * indexes and row colours to names and back.
 */
#include "lists/PlaylistRowCells.h"

#include "platform/VbError.h"

namespace lists {

controls::ListItem AppendPlaylistRow(controls::ListView& list, const StoredRow& row) {
  // The row's own text is the row count before the add plus one, so a list holding 3 rows gets
  // "4"; this matches the row's position only while the list is numbered from 1 without gaps.
  controls::ListItem item = list.ListItems.Add(QString::number(list.ListItems.Count() + 1));
  const QStringView cells[] = {row.BPM, row.Title, row.Artist, row.Time, row.Genre, row.Filename};
  // The six fields go in StoredRow order starting at sub-item 1, BPM first and Filename at
  // sub-item 6.
  item.setSubItemTexts(1, cells);
  return item;
}

StoredRowView StoredRowOf(const controls::ListItem& item) {
  StoredRowView cells;
  item.SubItemTexts(1, cells);
  return cells;
}

void SetRowColor(controls::ListItem item, long color, int subItems) {
  item.setForeColor(color);
  for (int j = 1; j <= subItems; ++j) item.ListSubItems(j).setForeColor(color);
}

int FilenameSubItem(const controls::ListView& list) {
  const int index = list.ColumnHeaders.Find(QStringLiteral("Filename"));
  // Find gives 0 when no header matches; a Filename header at position 7 yields sub-item 6.
  if (index == 0)
    throw platform::VbError(controls::kErrInvalidPropertyValue,
                            QStringLiteral("The list %1 has no Filename column").arg(list.Name()));
  return index - 1;
}

int SubItemOfHeader(const controls::ListView& list, const QString& text) {
  const int index = list.ColumnHeaders.Find(text);
  // A match at position 1 is the row's own text column, not a sub-item, so it gives 0 just as no
  // match does.
  return index > 1 ? index - 1 : 0;
}

QString ColorName(long color) {
  switch (color) {
    case controls::vbBlue: return QStringLiteral("vbBlue");
    case controls::vbRed: return QStringLiteral("vbRed");
    case controls::vbGreen: return QStringLiteral("vbGreen");
    default: return QStringLiteral("vbWhite");
  }
}

long ColorOfName(const QString& name) {
  if (name == u"vbBlue") return controls::vbBlue;
  if (name == u"vbRed") return controls::vbRed;
  if (name == u"vbGreen") return controls::vbGreen;
  return controls::vbWhite;
}

}  // namespace lists
