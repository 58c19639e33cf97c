/*
 * Draws every picture of a named list into one grid image. Each cell is as large as the largest
 * picture, plus a gap and a label line holding the picture's number. Pictures fill each row left
 * to right, numbered from 1.
 */
#include "platform/pictures/ContactSheet.h"

#include <QPainter>

#include "platform/controls/VbFont.h"
#include "platform/pictures/PictureTable.h"

namespace pictures {

QImage ContactSheet(const QString& list, int columns) {
  const int count = RowCount(list);
  if (count == 0 || columns < 1) return {};
  QSize cell(0, 0);
  for (int n = 1; n <= count; ++n) cell = cell.expandedTo(DrawnPicture(list, n).size());
  const QFont font = controls::VbFont(QStringLiteral("Tahoma"), 7);
  const int label = QFontMetrics(font).height();
  const int gap = 8;
  cell += QSize(gap, gap + label);
  // Rows round up: 17 pictures at 8 a row need 3 rows.
  const int rows = (count + columns - 1) / columns;
  // The extra gap is the right and bottom margin; each cell carries its gap on the other side.
  QImage sheet(columns * cell.width() + gap, rows * cell.height() + gap, QImage::Format_RGB32);
  sheet.fill(QColor(0x50, 0x52, 0x56));
  QPainter p(&sheet);
  p.setFont(font);
  p.setPen(QColor(0xd0, 0xd0, 0xd0));
  for (int n = 1; n <= count; ++n) {
    const QPoint at(gap + ((n - 1) % columns) * cell.width(), gap + ((n - 1) / columns) * cell.height());
    p.drawText(QRect(at, QSize(cell.width() - gap, label)), Qt::AlignLeft, QString::number(n));
    p.drawPixmap(at + QPoint(0, label), DrawnPicture(list, n));
  }
  return sheet;
}

}  // namespace pictures
