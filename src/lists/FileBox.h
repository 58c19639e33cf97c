// The folder listing the lists use: the bare names of a folder's ordinary
// files, in name order. Hidden files are not listed and no pattern is set;
// every user filters the names by their extension itself.
#pragma once
#include <QString>
#include <QStringList>

namespace lists {

class FileBox {
 public:
  // Points the listing at `folder` and reads it. A folder that does not
  // exist throws platform::VbError (path not found).
  void setPath(const QString& folder);
  const QString& Path() const { return path_; }
  int ListCount() const { return static_cast<int>(names_.size()); }
  const QString& List(int index) const { return names_.at(index); }

 private:
  QString path_;
  QStringList names_;
};

// The names of `names` whose last four characters, in lower case, are `extension` (".spl").
QStringList WithExtension(const QStringList& names, const QString& extension);

}  // namespace lists
