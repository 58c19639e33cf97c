// A membership text: the whole paths of one list's songs (New Songs, the
// songs counted as played, Most Played, the Watch Folder list), compared
// without regard to case. A path belongs when it was added whole; a path is
// never found inside a longer one.
#pragma once
#include <QSet>
#include <QString>

namespace lists {

class PathSet {
 public:
  void add(const QString& path) { paths_.insert(Key(path)); }
  // Cuts the path out, whatever the letter case it was added in.
  void remove(const QString& path) { paths_.remove(Key(path)); }
  // An empty set answers before the path is folded: a search asks for each
  // of thousands of hits.
  bool contains(const QString& path) const { return !paths_.isEmpty() && paths_.contains(Key(path)); }
  void clear() { paths_.clear(); }
  bool isEmpty() const { return paths_.isEmpty(); }
  qsizetype size() const { return paths_.size(); }

 private:
  static QString Key(const QString& path) { return path.toCaseFolded(); }
  QSet<QString> paths_;
};

}  // namespace lists
