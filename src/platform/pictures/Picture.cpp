/*
 * Draws an empty picture as a null pixmap, and takes a picture's size from its table row, drawing
 * it only when there is no row.
 */
#include "platform/pictures/Picture.h"

#include "platform/pictures/PictureTable.h"

namespace pictures {

QPixmap Picture::Pixmap() const { return IsEmpty() ? QPixmap() : DrawnPicture(list_, number_); }

QSize Picture::Size() const {
  const PictureRow* row = FindRow(list_, number_);
  return row ? row->Size : Pixmap().size();
}

}  // namespace pictures
