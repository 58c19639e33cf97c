/*
 * Keeps every picture table in one process-wide map from list name to its rows, which are keyed by
 * number, alongside a cache of pixmaps already drawn. The builder functions only fill in a
 * PictureRow. AddRows stores rows and drops the cached drawing of each number it replaces.
 * DrawnPicture draws a picture through DrawPicture only on its first request and then serves the
 * cached copy.
 */
#include "platform/pictures/PictureTable.h"

#include <QHash>
#include <map>

#include "platform/pictures/PictureArt.h"

namespace pictures {
namespace {

// The ordered map keeps rows sorted by number, so the highest number is at the end and the lowest
// at the start.
struct Table {
  std::map<int, PictureRow> rows;
  QHash<int, QPixmap> drawn;  // the cache of pictures drawn so far
};

// The function-local static is created on first use, before any table is registered.
QHash<QString, Table>& tables() {
  static QHash<QString, Table> all;
  return all;
}

}  // namespace

PictureRow Face(int number, QSize size, Symbol glyph, const QString& caption, bool pressed) {
  PictureRow row;
  row.Number = number;
  row.Size = size;
  row.Glyph = glyph;
  row.Caption = caption;
  row.Pressed = pressed;
  return row;
}

PictureRow LedDigit(int number, QSize size, int digit) {
  PictureRow row = Face(number, size, Symbol::LedDigit);
  row.Value = digit;
  return row;
}

PictureRow Lamp(int number, QSize size, bool lit) {
  return Face(number, size, Symbol::Lamp, {}, lit);
}

PictureRow BeatLights(int number, QSize size, int litRow) {
  PictureRow row = Face(number, size, Symbol::BeatLights);
  row.Value = litRow;
  return row;
}

PictureRow Knob(int number, QSize size, int position, int steps) {
  PictureRow row = Face(number, size, Symbol::Knob);
  row.Value = position;
  row.Steps = steps;
  return row;
}

void AddRows(const QString& list, const std::vector<PictureRow>& rows) {
  Table& table = tables()[list];
  for (const PictureRow& row : rows) {
    // Numbers below 1 are dropped without notice, since lists count from 1.
    if (row.Number < 1) continue;
    table.rows[row.Number] = row;
    table.drawn.remove(row.Number);
  }
}

const PictureRow* FindRow(const QString& list, int number) {
  auto table = tables().constFind(list);
  if (table == tables().constEnd()) return nullptr;
  auto row = table->rows.find(number);
  return row == table->rows.end() ? nullptr : &row->second;
}

int RowCount(const QString& list) {
  auto table = tables().constFind(list);
  if (table == tables().constEnd() || table->rows.empty()) return 0;
  // This gives the highest number, not how many rows exist: rows 1, 2 and 5 give 5.
  return table->rows.rbegin()->first;
}

QStringList Tables() { return tables().keys(); }

QPixmap DrawnPicture(const QString& list, int number) {
  auto table = tables().find(list);
  // Because RowCount must be at least 1 to pass, the table holds rows, so begin() below is valid
  // for a gap.
  if (table == tables().end() || number < 1 || number > RowCount(list)) return {};
  if (auto cached = table->drawn.constFind(number); cached != table->drawn.constEnd())
    return *cached;
  const auto row = table->rows.find(number);
  PictureRow blank;
  if (row == table->rows.end()) {
    // A gap in the numbering: an empty face the size of the list's first picture.
    blank.Number = number;
    blank.Size = table->rows.begin()->second.Size;
  }
  const QPixmap pixmap = QPixmap::fromImage(DrawPicture(row == table->rows.end() ? blank : row->second));
  table->drawn.insert(number, pixmap);
  return pixmap;
}

}  // namespace pictures
