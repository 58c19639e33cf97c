#include "lists/PlaylistFile.h"

#include "lists/ListCell.h"
#include "lists/ListLines.h"
#include "lists/ListText.h"

namespace lists {
namespace {

QString TrimSpaces(QStringView part, bool& cut) {
  qsizetype first = 0, last = part.size();
  while (first < last && part[first] == u' ') ++first;
  while (last > first && part[last - 1] == u' ') --last;
  return CellText(part.sliced(first, last - first), cut);
}

// Most values hold no "CHR(34)": a look for its "(" (a quick scan of one
// character) spares them the search for the whole word, which a Library of
// 100,000 songs makes 200,000 times at load.
QString WithQuotes(QString value) {
  if (!value.contains(QChar(u'('))) return value;
  return value.replace(QLatin1String("CHR(34)"), QLatin1String("\""));
}

StoredRow RowOfLine(QStringView line, bool& cut) {
  StoredRow row;
  QString* const fields[6] = {&row.BPM, &row.Title, &row.Artist, &row.Time, &row.Genre, &row.Filename};
  int index = 0;
  for (QStringView part : line.tokenize(u'\t')) {
    if (index == 6) break;
    *fields[index++] = TrimSpaces(part, cut);
  }
  row.Title = WithQuotes(std::move(row.Title));
  row.Artist = WithQuotes(std::move(row.Artist));
  return row;
}

// A line's length in UTF-16 units, CR LF included: its size in bytes when it
// is all ASCII, and so what to reserve for a file of such lines.
qsizetype PlaylistLineUnits(const StoredRow& row) {
  return row.BPM.size() + row.Title.size() + row.Artist.size() + row.Time.size() + row.Genre.size() +
         row.Filename.size() + 7;
}

}  // namespace

ReadRows ReadPlaylistV2(QStringView text) {
  ReadRows result;
  result.bareLineEnds = ForEachLine(text, [&](QStringView line) {
    if (line.size() > 2) result.rows.push_back(RowOfLine(line, result.cellsCut));
  });
  return result;
}

void PrintTo(const StoredRow& row, std::ostream* out) {
  *out << PlaylistLineV2(row).chopped(2).replace(u'\t', u'|').toStdString();
}

void AppendPlaylistLineV2(QString& text, const StoredRow& row) {
  const QChar tab = u'\t';
  text += LineSafe(row.BPM) + tab + LineSafe(row.Title) + tab + LineSafe(row.Artist) + tab +
          LineSafe(row.Time) + tab + LineSafe(row.Genre) + tab + LineSafe(row.Filename) +
          QLatin1String("\r\n");
}

StoredRowView ViewOf(const StoredRow& row) {
  return {row.BPM, row.Title, row.Artist, row.Time, row.Genre, row.Filename};
}

qsizetype PlaylistLineRoomV2(const StoredRowView& row) {
  qsizetype units = 0;
  for (QStringView field : row) units += field.size();
  return 3 * units + 7;
}

char* WritePlaylistLineV2(char* out, const StoredRowView& row) {
  for (QStringView field : row) {
    out = WriteLineSafeUtf8(out, field);
    *out++ = '\t';
  }
  out[-1] = '\r';
  *out++ = '\n';
  return out;
}

QString PlaylistLineV2(const StoredRow& row) {
  QString line;
  AppendPlaylistLineV2(line, row);
  return line;
}

QByteArray WritePlaylistV2(const std::vector<StoredRow>& rows) {
  qsizetype units = 0;
  for (const StoredRow& row : rows) units += PlaylistLineUnits(row);
  QByteArray utf8;
  utf8.reserve(units);
  for (const StoredRow& row : rows) {
    // Each line goes into room for its longest encoding, cut to what it took.
    const StoredRowView fields = ViewOf(row);
    const qsizetype used = utf8.size();
    utf8.resize(used + PlaylistLineRoomV2(fields));
    utf8.truncate(WritePlaylistLineV2(utf8.data() + used, fields) - utf8.constData());
  }
  return utf8;
}

}  // namespace lists
