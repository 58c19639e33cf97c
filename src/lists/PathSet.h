// A membership text: the whole paths of one list's songs (New Songs, the
// songs counted as played, Most Played, the Watch Folder list), compared
// without regard to case. A path belongs when it was added whole; a path is
// never found inside a longer one. Kept as one run-together text searched
// for the path, "Song.mp3" would be found inside "Song.mp3 (2).mp3" or across
// two neighbours, and removing it would cut a piece out of the other path:
// songs would take another song's colour and lose their own.
#pragma once
#include <QSet>
#include <QString>
#include <QStringView>

namespace lists {

class PathSet {
 public:
  void add(const QString& path) { paths_.insert(Key(path)); }
  // Cuts the path out, whatever the letter case it was added in.
  void remove(const QString& path) { paths_.remove(Key(path)); }
  // An empty set answers before the path is folded: a search asks for each
  // of thousands of hits, with a view of each hit's row.
  bool contains(QStringView path) const { return !paths_.isEmpty() && paths_.contains(Folded(path)); }
  void clear() { paths_.clear(); }
  bool isEmpty() const { return paths_.isEmpty(); }
  qsizetype size() const { return paths_.size(); }

 private:
  static QString Key(const QString& path) { return path.toCaseFolded(); }
  // The key of `path` for a look-up. A list's load looks up each of its
  // 100,000 paths, nearly all plain ASCII: those are folded into one text
  // kept for the purpose, not into a new one each.
  const QString& Folded(QStringView path) const {
    lookup_.resize(path.size());
    char16_t* out = reinterpret_cast<char16_t*>(lookup_.data());
    for (const QChar c : path) {
      const char16_t u = c.unicode();
      if (u >= 0x80) return lookup_ = Key(path.toString());
      *out++ = u >= u'A' && u <= u'Z' ? static_cast<char16_t>(u + (u'a' - u'A')) : u;
    }
    return lookup_;
  }

  QSet<QString> paths_;
  mutable QString lookup_;  // the last key looked up; the lists live on one thread
};

}  // namespace lists
