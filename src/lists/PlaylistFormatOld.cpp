// The old quoted form is read value by value, a fixed number of values a
// record, the way the original platform's sequential input read it:
// - spaces before a value are skipped;
// - a value that begins with '"' runs to the next '"' and is taken without
//   its quotes; what follows the closing quote up to the next comma or line
//   end is dropped;
// - any other value runs up to the next comma or line end;
// - commas and line ends (CR LF, CR or LF) only separate values, so a record
//   that lacks values takes them from the next line; blank lines between
//   records are passed over;
// - the end of the text in the middle of a record cuts the record short,
//   and the reader says so: a record is never dropped silently.
#include "lists/ListLines.h"
#include "lists/PlaylistFile.h"

namespace lists {
namespace {

class OldFormReader {
 public:
  OldFormReader(QStringView text, int fields) : text_(text), fields_(fields) {}

  OldRecords Read() {
    OldRecords result;
    for (;;) {
      SkipBlankLines();
      if (AtEnd()) return result;
      QStringList record;
      record.reserve(fields_);
      for (int i = 0; i < fields_; ++i) {
        if (i > 0 && AtEnd() && !lastEndedInComma_) {
          result.recordCutShort = true;
          return result;
        }
        record.push_back(NextValue());
      }
      result.records.push_back(std::move(record));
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
  int fields_;
  qsizetype pos_ = 0;
  bool lastEndedInComma_ = false;
};

// A line that is a record of the old form as its writers made it: quoted
// values separated by commas (a record may go on on the next line after a
// comma). A TAB may stand inside a quoted value, never between values.
bool IsQuotedRecord(QStringView line) {
  qsizetype pos = 0;
  const qsizetype n = line.size();
  auto skipSpaces = [&] {
    while (pos < n && line[pos] == u' ') ++pos;
  };
  for (;;) {
    skipSpaces();
    if (pos >= n || line[pos] != u'"') return false;
    const qsizetype close = line.indexOf(u'"', pos + 1);
    if (close < 0) return false;
    pos = close + 1;
    skipSpaces();
    if (pos >= n) return true;
    if (line[pos] != u',') return false;
    ++pos;
    skipSpaces();
    if (pos >= n) return true;
  }
}

}  // namespace

OldRecords ReadOldRecords(QStringView text, int fields) { return OldFormReader(text, fields).Read(); }

ReadRows ReadPlaylistOld(QStringView text) {
  OldRecords old = ReadOldRecords(text, 6);
  ReadRows result;
  result.recordCutShort = old.recordCutShort;
  result.rows.reserve(old.records.size());
  for (QStringList& record : old.records) {
    StoredRow row{std::move(record[0]), std::move(record[1]), std::move(record[2]),
                  std::move(record[3]), std::move(record[4]), std::move(record[5])};
    row.Title.replace(QLatin1String("CHR(34)"), QLatin1String("\""));
    row.Artist.replace(QLatin1String("CHR(34)"), QLatin1String("\""));
    result.rows.push_back(std::move(row));
  }
  return result;
}

ListForm JudgeListForm(QStringView text) {
  qsizetype quoted = 0, tabbed = 0, other = 0;
  ForEachLine(text, [&](QStringView line) {
    if (line.size() <= 2) return;
    if (IsQuotedRecord(line))
      ++quoted;
    else if (line.contains(u'\t'))
      ++tabbed;
    else
      ++other;
  });
  if (tabbed > 0) return quoted == 0 ? ListForm::Format2 : ListForm::Neither;
  // No rows at all: nothing to lose whichever way it is read.
  return other == 0 ? ListForm::Old : ListForm::Neither;
}

}  // namespace lists
