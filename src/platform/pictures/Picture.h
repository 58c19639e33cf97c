// A picture as the controls hold it: a position in a named image list (an
// image list numbered from 1, see ImageList.h). Pictures compare by that
// position, so code can ask which picture a button shows:
//   if (picPLMenu(150).Picture() == imgButtons.ListImages(211).Picture) ...
// The pixels are drawn on demand from the list's table and cached.
// An empty picture (number 0) shows nothing.
#pragma once
#include <QPixmap>
#include <QString>

namespace pictures {

class Picture {
 public:
  Picture() = default;
  Picture(QString list, int number) : list_(std::move(list)), number_(number) {}

  const QString& List() const { return list_; }
  int Number() const { return number_; }
  bool IsEmpty() const { return number_ == 0; }

  // The drawn picture; a null pixmap for an empty picture or a number the
  // list does not hold (any more).
  QPixmap Pixmap() const;
  QSize Size() const;

  // Same list, same number. Two pictures of different lists are different
  // pictures even when their numbers agree.
  friend bool operator==(const Picture&, const Picture&) = default;

 private:
  QString list_;
  int number_ = 0;
};

}  // namespace pictures
