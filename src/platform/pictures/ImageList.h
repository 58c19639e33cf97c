// An image list: a named, numbered-from-1 collection of pictures whose
// pixels come from the table of the same name (PictureTable.h).
//   imgTimerPics.ListImages(d + 1).Picture   // the LED digit d
// Asking for a number outside 1..Count raises error 35600 "Index out of
// bounds", as the lists did.
#pragma once
#include <QString>

#include "platform/pictures/Picture.h"

namespace pictures {

inline constexpr int kErrIndexOutOfBounds = 35600;

struct ListImage {
  int Index = 0;
  pictures::Picture Picture;
};

class ImageList {
 public:
  explicit ImageList(QString name) : name_(std::move(name)) {}

  const QString& Name() const { return name_; }
  int Count() const;
  // Raises platform::VbError 35600 when `index` is not in 1..Count().
  ListImage ListImages(int index) const;

 private:
  QString name_;
};

}  // namespace pictures
