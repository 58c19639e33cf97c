/*
 * Counts an image list's pictures in the table of its name, and hands out picture number index
 * only when it is in 1..Count.
 */
#include "platform/pictures/ImageList.h"

#include "platform/VbError.h"
#include "platform/pictures/PictureTable.h"

namespace pictures {

int ImageList::Count() const { return RowCount(name_); }

ListImage ImageList::ListImages(int index) const {
  if (index < 1 || index > Count())
    throw platform::VbError(kErrIndexOutOfBounds, QStringLiteral("Index out of bounds"));
  return {index, pictures::Picture(name_, index)};
}

}  // namespace pictures
