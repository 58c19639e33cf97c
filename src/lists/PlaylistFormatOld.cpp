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
#include "lists/ListCell.h"
#include "lists/ListLines.h"
#include "lists/PlaylistFile.h"

namespace lists {
namespace {

class OldFormReader {
 public:
  OldFormReader(QStringView text, int fields) : text_(text), fields_(fields) {}

  OldRecords Read() {
    OldRecords result = ReadRecords();
    result.cellsCut = cellsCut_;
    return result;
  }

 private:
  OldRecords ReadRecords() {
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
      value = CellText(text_.sliced(pos_ + 1, end - pos_ - 1), cellsCut_);
      pos_ = close < 0 ? text_.size() : close + 1;
      while (!AtEnd() && text_[pos_] != u',' && !IsLineEnd(text_[pos_])) ++pos_;
    } else {
      const qsizetype start = pos_;
      while (!AtEnd() && text_[pos_] != u',' && !IsLineEnd(text_[pos_])) ++pos_;
      value = CellText(text_.sliced(start, pos_ - start), cellsCut_);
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
  bool cellsCut_ = false;
};

// What one line of a list file says of its form.
enum class LineKind {
  Tabbed,  // a TAB outside quoted values: a format 2.0 row
  Quoted,  // a record of the old form with at least one quoted value, as
           // the old form's writers made them
  Bare,    // a record of the old form without quotes: values separated by
           // commas, or the rest of a record the line before left open
  Other,   // neither: a lone unquoted value (plain text, a path), a quote
           // that does not close on its line, or text after a closing quote
};

// Reads `line` value by value by the old reader's rules (spaces before a
// value skipped; a value in quotes runs to the next quote; any other value
// runs to the next comma). A TAB inside quotes is part of a value; one
// outside them is format 2.0's separator. A quote left open or text after a
// closing quote would make the old reader run into the next line or drop
// that text, so such a line is no record. `recordOpen`: the line before
// ended in a comma, so this line goes on with its record.
struct LineReading {
  LineKind kind;
  bool endsInComma = false;  // the record goes on on the next line
};

LineReading ReadLine(QStringView line, bool recordOpen) {
  const qsizetype n = line.size();
  qsizetype pos = 0;
  bool quoted = false, commas = false;
  for (;;) {
    while (pos < n && line[pos] == u' ') ++pos;
    const bool inQuotes = pos < n && line[pos] == u'"';
    if (inQuotes) {
      const qsizetype close = line.indexOf(u'"', pos + 1);
      if (close < 0) return {line.sliced(pos).contains(u'\t') ? LineKind::Tabbed : LineKind::Other};
      quoted = true;
      pos = close + 1;
    }
    const qsizetype comma = line.indexOf(u',', pos);
    const QStringView rest = line.sliced(pos, (comma < 0 ? n : comma) - pos);
    if (rest.contains(u'\t')) return {LineKind::Tabbed};
    if (inQuotes && rest.count(u' ') != rest.size()) return {LineKind::Other};
    if (comma < 0) break;
    commas = true;
    pos = comma + 1;
    if (pos == n) return {quoted ? LineKind::Quoted : LineKind::Bare, true};
  }
  if (quoted) return {LineKind::Quoted};
  return {commas || recordOpen ? LineKind::Bare : LineKind::Other};
}

}  // namespace

OldRecords ReadOldRecords(QStringView text, int fields) { return OldFormReader(text, fields).Read(); }

ReadRows ReadPlaylistOld(QStringView text) {
  OldRecords old = ReadOldRecords(text, 6);
  ReadRows result;
  result.recordCutShort = old.recordCutShort;
  result.cellsCut = old.cellsCut;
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
  qsizetype tabbed = 0, quoted = 0, other = 0;
  bool recordOpen = false;
  ForEachLine(text, [&](QStringView line) {
    if (line.size() <= 2) return;
    const LineReading read = ReadLine(line, recordOpen);
    recordOpen = read.endsInComma;
    switch (read.kind) {
      case LineKind::Tabbed: ++tabbed; break;
      case LineKind::Quoted: ++quoted; break;
      case LineKind::Bare: break;
      case LineKind::Other: ++other; break;
    }
  });
  // Beside TAB rows, a line of bare values is a format 2.0 row that lost
  // its TABs; only a quoted record speaks for the old form.
  if (tabbed > 0) return quoted == 0 ? ListForm::Format2 : ListForm::Neither;
  // No rows at all: nothing to lose whichever way it is read.
  return other == 0 ? ListForm::Old : ListForm::Neither;
}

}  // namespace lists
