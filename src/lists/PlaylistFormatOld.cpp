// The old quoted form is read value by value, six values a record, the way
// the original platform's sequential input read it:
// - spaces before a value are skipped;
// - a value that begins with '"' runs to the next '"' and is taken without
//   its quotes; what follows the closing quote up to the next comma or line
//   end is dropped;
// - any other value runs up to the next comma or line end;
// - commas and line ends (CR LF, CR or LF) only separate values, so a record
//   that lacks values takes them from the next line; blank lines between
//   records are passed over;
// - the end of the text in the middle of a record cuts the record short.
#include "lists/PlaylistFile.h"

namespace lists {
namespace {

class OldFormReader {
 public:
  explicit OldFormReader(QStringView text) : text_(text) {}

  ReadRows Read() {
    ReadRows result;
    for (;;) {
      SkipBlankLines();
      if (AtEnd()) return result;
      StoredRow row;
      QString* const fields[6] = {&row.BPM, &row.Title, &row.Artist, &row.Time, &row.Genre, &row.Filename};
      for (int i = 0; i < 6; ++i) {
        if (i > 0 && AtEnd() && !lastEndedInComma_) {
          result.recordCutShort = true;
          return result;
        }
        *fields[i] = NextValue();
      }
      row.Title.replace(QLatin1String("CHR(34)"), QLatin1String("\""));
      row.Artist.replace(QLatin1String("CHR(34)"), QLatin1String("\""));
      result.rows.push_back(std::move(row));
    }
  }

 private:
  bool AtEnd() const { return pos_ >= text_.size(); }
  static bool IsLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

  void SkipBlankLines() {
    while (!AtEnd() && (IsLineEnd(text_[pos_]) || text_[pos_] == u' ')) ++pos_;
  }

  // Reads one value and the separator after it.
  QString NextValue() {
    while (!AtEnd() && text_[pos_] == u' ') ++pos_;
    QString value;
    if (!AtEnd() && text_[pos_] == u'"') {
      const qsizetype close = text_.indexOf(u'"', pos_ + 1);
      const qsizetype end = close < 0 ? text_.size() : close;
      value = text_.sliced(pos_ + 1, end - pos_ - 1).toString();
      pos_ = close < 0 ? text_.size() : close + 1;
      while (!AtEnd() && text_[pos_] != u',' && !IsLineEnd(text_[pos_])) ++pos_;
    } else {
      const qsizetype start = pos_;
      while (!AtEnd() && text_[pos_] != u',' && !IsLineEnd(text_[pos_])) ++pos_;
      value = text_.sliced(start, pos_ - start).toString();
    }
    SkipSeparator();
    return value;
  }

  void SkipSeparator() {
    lastEndedInComma_ = false;
    if (AtEnd()) return;
    if (text_[pos_] == u',') {
      lastEndedInComma_ = true;
      ++pos_;
      return;
    }
    if (text_[pos_] == u'\r') ++pos_;
    if (!AtEnd() && text_[pos_] == u'\n') ++pos_;
  }

  QStringView text_;
  qsizetype pos_ = 0;
  bool lastEndedInComma_ = false;
};

}  // namespace

ReadRows ReadPlaylistOld(QStringView text) { return OldFormReader(text).Read(); }

}  // namespace lists
