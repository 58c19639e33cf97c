/*
 * Makes each item row at least as tall as RowHeightFor gives for the row's font.
 */
#include "platform/controls/ItemRows.h"

#include <QFontMetrics>
#include <algorithm>

namespace controls {

int RowHeightFor(const QFont& font) {
  const QFontMetrics metrics(font);
  const int above = std::max(0, -metrics.boundingRect(QStringLiteral("ÅÉÊÎÔÛ")).top() - metrics.ascent());
  // With a 3-pixel overshoot and a font height of 16, a row is 22 pixels.
  return metrics.height() + 2 * above;
}

QSize ItemRows::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  return QStyledItemDelegate::sizeHint(option, index).expandedTo(QSize(0, RowHeightFor(option.font)));
}

}  // namespace controls
