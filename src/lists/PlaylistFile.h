// The playlist file: one row of six fields per song (BPM, Title, Artist,
// Time, Genre, Filename), without the row number. Two forms:
// - format 2.0 (PlaylistFormat2.cpp): the fields joined by TAB, each line
//   ending in CR LF; the one form that is written;
// - the old form (PlaylistFormatOld.cpp): each field in double quotes,
//   separated by commas, a double quote inside Title or Artist stored as
//   the text CHR(34); read only, to take over lists of profiles stored
//   before 2.0.
// This file knows bytes and rows only; filling a list view is the loader's
// work, so that the scanner program can share the format.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <ostream>
#include <vector>

namespace lists {

// The six stored fields of a PlaylistRow, in file order.
struct StoredRow {
  QString BPM, Title, Artist, Time, Genre, Filename;
  bool operator==(const StoredRow&) const = default;
};

// For test failure messages.
void PrintTo(const StoredRow& row, std::ostream* out);

// The same six fields, in file order, seen where they are kept (a row of a
// list view, a StoredRow), so that a save writes them without copying them.
using StoredRowView = std::array<QStringView, 6>;
StoredRowView ViewOf(const StoredRow& row);

// What a reader found in a file's text.
struct ReadRows {
  std::vector<StoredRow> rows;
  // Format 2.0: some line ended in a CR or LF alone, not CR LF (a row
  // written by another tool).
  bool bareLineEnds = false;
  // Old form: the file ended in the middle of a record; `rows` holds the
  // rows before it.
  bool recordCutShort = false;
  // Some value was longer than kMaxCellText and was cut (ListCell.h).
  bool cellsCut = false;
};

// Reads format 2.0. The text is cut into lines at every CR LF, CR or LF
// (see ForEachLine). A line of two characters or fewer is skipped; any other is cut at TAB into
// the six fields, each trimmed of spaces; fields past the sixth are ignored
// and missing ones are empty. In Title and Artist "CHR(34)" becomes '"'.
// Both readers cut a value to kMaxCellText (ListCell.h).
ReadRows ReadPlaylistV2(QStringView text);

// Reads the old quoted form, six values a record (see the .cpp for the rules).
ReadRows ReadPlaylistOld(QStringView text);

// The old quoted form with `fields` values a record, as the statistics
// lists keep it; the values as they stand (no "CHR(34)" decoding).
struct OldRecords {
  std::vector<QStringList> records;
  // The file ended in the middle of a record; `records` holds those before.
  bool recordCutShort = false;
  // Some value was longer than kMaxCellText and was cut (ListCell.h).
  bool cellsCut = false;
};
OldRecords ReadOldRecords(QStringView text, int fields);

// The form a list file's text is in, judged by every row (every line of
// more than two characters), so that one row does not decide for a whole
// file. A row is an old-form record when it reads as one by the old
// reader's rules: values quoted or bare, separated by commas, spaces before
// a value, a record going on on the next line after a comma.
enum class ListForm {
  Format2,  // some row holds a TAB outside quotes and none is a quoted
            // old-form record; rows without a TAB are format 2.0 rows with
            // fields missing
  Old,      // every row is an old-form record (or there is no row at all)
  Neither,  // quoted old-form records beside TAB rows, or a row of neither
            // kind without TAB rows: reading it in either form would
            // garble it
};
ListForm JudgeListForm(QStringView text);

// One row as a format 2.0 line, CR LF included. TAB, CR and LF inside a
// value become spaces.
QString PlaylistLineV2(const StoredRow& row);
// Appends that line to `text`.
void AppendPlaylistLineV2(QString& text, const StoredRow& row);
// The most bytes that line's UTF-8 can take (three a UTF-16 unit, the TABs
// and CR LF), and the writing of those bytes, the way a file is written, at
// `out`, which has that room: returns the end of what it wrote. A save
// writes its lines straight into its buffer this way.
qsizetype PlaylistLineRoomV2(const StoredRowView& row);
char* WritePlaylistLineV2(char* out, const StoredRowView& row);

// A whole file in format 2.0, as UTF-8 bytes; no rows give zero bytes.
QByteArray WritePlaylistV2(const std::vector<StoredRow>& rows);

}  // namespace lists
