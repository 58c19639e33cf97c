// Rows of the item views (list views, list boxes) as tall as the texts they
// show. A style makes a row as high as its font, but an accented capital
// ("É", "Å") reaches above the font's ascent, and a row that tall cuts its
// accent off.
#pragma once
#include <QStyledItemDelegate>

namespace controls {

// The height a row needs for text in `font`: the font's height, and the
// room an accent takes above the ascent once more below it, since the text
// stands centred in its row.
int RowHeightFor(const QFont& font);

class ItemRows final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace controls
