// The two list-file forms, read and written without any list view.
#include <gtest/gtest.h>

#include "frame/TextDecoding.h"
#include "lists/ListCell.h"
#include "lists/ListText.h"
#include "lists/PlaylistFile.h"

namespace lists {
namespace {

using Rows = std::vector<StoredRow>;

struct V2Case {
  const char* name;
  QString text;
  Rows rows;
};

class ReadV2 : public ::testing::TestWithParam<V2Case> {};

TEST_P(ReadV2, GivesTheRowsOfTheTable) {
  EXPECT_EQ(ReadPlaylistV2(GetParam().text).rows, GetParam().rows);
}

const StoredRow kSong{"120.0", "Song", "Band", "03:12.4", "Rock", "/m/a.mp3"};

INSTANTIATE_TEST_SUITE_P(
    Format2, ReadV2,
    ::testing::Values(
        V2Case{"empty", "", {}},
        V2Case{"final_crlf_gives_no_extra_row", "120.0\tSong\tBand\t03:12.4\tRock\t/m/a.mp3\r\n", {kSong}},
        V2Case{"no_final_crlf", "120.0\tSong\tBand\t03:12.4\tRock\t/m/a.mp3", {kSong}},
        V2Case{"blank_and_two_char_lines_skipped", "\r\nab\r\n120.0\tSong\tBand\t03:12.4\tRock\t/m/a.mp3\r\n\r\n",
               {kSong}},
        V2Case{"three_chars_without_tab_are_bpm", "abc\r\n", {{"abc", "", "", "", "", ""}}},
        V2Case{"seventh_value_ignored", "120.0\tSong\tBand\t03:12.4\tRock\t/m/a.mp3\tx\ty\r\n", {kSong}},
        V2Case{"spaces_trimmed", "  120.0 \t Song\tBand  \t03:12.4\tRock\t /m/a.mp3 \r\n", {kSong}},
        V2Case{"only_spaces_trimmed", "\v1\tT\tA\tt\tg\tf\r\n", {{"\v1", "T", "A", "t", "g", "f"}}},
        V2Case{"quote_kept", "1\tSay \"hi\"\tA\tt\tg\tf\r\n", {{"1", "Say \"hi\"", "A", "t", "g", "f"}}},
        V2Case{"chr34_in_title_and_artist_only",
               "CHR(34)\tCHR(34)x\ty CHR(34)\tCHR(34)\tchr(34)\tCHR(34)\r\n",
               {{"CHR(34)", "\"x", "y \"", "CHR(34)", "chr(34)", "CHR(34)"}}},
        V2Case{"lowercase_chr34_unchanged", "1\tchr(34)\tA\tt\tg\tf\r\n", {{"1", "chr(34)", "A", "t", "g", "f"}}},
        // A short line leaves its missing fields empty: it never borrows
        // the path of the row before it.
        V2Case{"short_line_leaves_fields_empty", "1\tT\tA\tt\tg\t/m/a.mp3\r\n2\tU\r\n",
               {{"1", "T", "A", "t", "g", "/m/a.mp3"}, {"2", "U", "", "", "", ""}}},
        // The programs never write a CR or LF inside a value: a lone one is
        // a row another tool added, and it used to run into its neighbour.
        V2Case{"lone_lf_and_cr_end_lines_in_a_crlf_file", "1\tT\tA\tt\tg\tf\r\n2\tU\tB\tt\tg\th\n3\tV\tC\tt\tg\ti\r"
               "4\tW\tD\tt\tg\tj\r\n",
               {{"1", "T", "A", "t", "g", "f"}, {"2", "U", "B", "t", "g", "h"}, {"3", "V", "C", "t", "g", "i"},
                {"4", "W", "D", "t", "g", "j"}}},
        V2Case{"lf_cr_pairs_are_two_line_ends", "1\tT\tA\tt\tg\tf\n\r2\tU\tB\tt\tg\th",
               {{"1", "T", "A", "t", "g", "f"}, {"2", "U", "B", "t", "g", "h"}}},
        V2Case{"lf_only_file_cut_at_lf", "1\tT\tA\tt\tg\tf\n2\tU\tB\tt\tg\th\n",
               {{"1", "T", "A", "t", "g", "f"}, {"2", "U", "B", "t", "g", "h"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadV2Flags, LineEndsOtherThanCrLfAreReported) {
  EXPECT_TRUE(ReadPlaylistV2(u"1\tT\tA\tt\tg\tf\n").bareLineEnds);
  EXPECT_TRUE(ReadPlaylistV2(u"1\tT\tA\tt\tg\tf\r\n2\tx\ny\tA\tt\tg\tf\r\n").bareLineEnds);
  EXPECT_TRUE(ReadPlaylistV2(u"1\tT\tA\tt\tg\tf\r").bareLineEnds);
  EXPECT_FALSE(ReadPlaylistV2(u"1\tT\tA\tt\tg\tf\r\n\r\n").bareLineEnds);
  EXPECT_FALSE(ReadPlaylistV2(u"1\tT\tA\tt\tg\tf").bareLineEnds);
}

struct OldCase {
  const char* name;
  QString text;
  Rows rows;
  bool cutShort;
};

class ReadOld : public ::testing::TestWithParam<OldCase> {};

TEST_P(ReadOld, GivesTheRowsOfTheTable) {
  const ReadRows read = ReadPlaylistOld(GetParam().text);
  EXPECT_EQ(read.rows, GetParam().rows);
  EXPECT_EQ(read.recordCutShort, GetParam().cutShort);
}

INSTANTIATE_TEST_SUITE_P(
    OldForm, ReadOld,
    ::testing::Values(
        OldCase{"empty", "", {}, false},
        OldCase{"one_record", "\"120.0\",\"Song\",\"Band\",\"03:12.4\",\"Rock\",\"/m/a.mp3\"\r\n", {kSong}, false},
        OldCase{"empty_values", "\"\",\"\",\"\",\"\",\"\",\"\"\r\n", {{"", "", "", "", "", ""}}, false},
        OldCase{"chr34_around_a_word",
                "\"1\",\"Say CHR(34)hiCHR(34)\",\"A\",\"t\",\"g\",\"f\"\r\n",
                {{"1", "Say \"hi\"", "A", "t", "g", "f"}}, false},
        OldCase{"chr34_kept_outside_title_and_artist",
                "\"CHR(34)\",\"T\",\"CHR(34)\",\"CHR(34)\",\"CHR(34)\",\"CHR(34)\"\r\n",
                {{"CHR(34)", "T", "\"", "CHR(34)", "CHR(34)", "CHR(34)"}}, false},
        OldCase{"spaces_inside_quotes_kept_before_skipped",
                "  \" 1 \", \"T\",\"A\",\"t\",\"g\",\"f\"\r\n", {{" 1 ", "T", "A", "t", "g", "f"}}, false},
        OldCase{"text_after_closing_quote_dropped", "\"1\"xx,\"T\",\"A\",\"t\",\"g\",\"f\"", {{"1", "T", "A", "t", "g", "f"}},
                false},
        OldCase{"unquoted_values", "1,T,A,t,g,f\r\n", {{"1", "T", "A", "t", "g", "f"}}, false},
        OldCase{"record_continues_on_next_line", "\"1\",\"T\",\"A\"\r\n\"t\",\"g\",\"f\"\r\n",
                {{"1", "T", "A", "t", "g", "f"}}, false},
        OldCase{"two_records", "\"1\",\"T\",\"A\",\"t\",\"g\",\"f\"\r\n\"2\",\"U\",\"B\",\"u\",\"h\",\"e\"\r\n",
                {{"1", "T", "A", "t", "g", "f"}, {"2", "U", "B", "u", "h", "e"}}, false},
        OldCase{"last_record_cut_short", "\"1\",\"T\",\"A\",\"t\",\"g\",\"f\"\r\n\"2\",\"U\"\r\n",
                {{"1", "T", "A", "t", "g", "f"}}, true},
        OldCase{"end_after_a_comma_cut_short", "\"1\",\"T\",\"A\",\"t\",", {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A value of megabytes (a file of another tool) used to reach the list
// whole, and the window froze for seconds whenever it drew the row. Both
// readers cut every value to kMaxCellText, never inside a character outside
// the Basic Multilingual Plane, and say so.
TEST(ReadCells, AValueIsCutToTheLongestCellKept) {
  const QString huge(8 * 1024 * 1024, u'x');
  const QString straddling = QString(kMaxCellText - 1, u'y') + QString::fromUcs4(U"\U0001F3B5") + "tail";
  const QString longest(kMaxCellText, u'z');
  const struct {
    QString title, kept;
    bool cut;
  } cases[] = {{huge, huge.left(kMaxCellText), true},
               {straddling, straddling.left(kMaxCellText - 1), true},
               {longest, longest, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title.size());
    const ReadRows v2 = ReadPlaylistV2("120\t" + c.title + "\tA\tt\tg\t/m/a.mp3\r\n");
    const ReadRows old = ReadPlaylistOld("\"120\",\"" + c.title + "\",\"A\",\"t\",\"g\",\"/m/a.mp3\"\r\n");
    const ReadRows bare = ReadPlaylistOld("120," + c.title + ",A,t,g,/m/a.mp3\r\n");
    for (const ReadRows& read : {v2, old, bare}) {
      ASSERT_EQ(read.rows.size(), 1u);
      EXPECT_EQ(read.rows[0], (StoredRow{"120", c.kept, "A", "t", "g", "/m/a.mp3"}));
      EXPECT_EQ(read.cellsCut, c.cut);
    }
  }
}

TEST(WriteV2, NoRowsGiveZeroBytes) { EXPECT_TRUE(WritePlaylistV2({}).isEmpty()); }

TEST(WriteV2, FieldsJoinedByTabEachLineEndingCrLf) {
  EXPECT_EQ(WritePlaylistV2({kSong, {"1", "Say \"hi\"", "Ä", "", "", "/m/b.mp3"}}),
            QByteArray("120.0\tSong\tBand\t03:12.4\tRock\t/m/a.mp3\r\n"
                       "1\tSay \"hi\"\t\xC3\x84\t\t\t/m/b.mp3\r\n"));
}

TEST(WriteV2, TabCrAndLfInAValueBecomeSpacesSoTheRowStaysWhole) {
  const StoredRow hostile{"1", "a\tb", "c\r\nd", "t", "g\n", "/m/c.mp3"};
  const QByteArray bytes = WritePlaylistV2({hostile});
  EXPECT_EQ(bytes, QByteArray("1\ta b\tc  d\tt\tg \t/m/c.mp3\r\n"));
  const Rows back = ReadPlaylistV2(QString::fromUtf8(bytes)).rows;
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].Filename, "/m/c.mp3");
}

TEST(WriteV2, RoundTripKeepsEveryValueButEdgeSpaces) {
  const Rows rows{kSong, {"", "", "", "", "", "/m/empty.mp3"}, {"98", "Ünïcödé ♫", "x\"y", "1:00", "Pop", "/m/d e.ogg"}};
  EXPECT_EQ(ReadPlaylistV2(QString::fromUtf8(WritePlaylistV2(rows))).rows, rows);
}

// A first value starting with U+FEFF would put a byte-order mark at the
// start of the file, which the reader drops: the value would shrink at each
// save. It is written as a space, so what a save writes reads back the same.
TEST(WriteV2, AByteOrderMarkInAValueNeverStartsTheFile) {
  const Rows rows{{QString(QChar(0xFEFF)) + ",", "T", "A", "t", "g", "/m/a.mp3"}};
  const QByteArray once = WritePlaylistV2(rows);
  EXPECT_FALSE(once.startsWith("\xEF\xBB\xBF"));
  const Rows back = ReadPlaylistV2(frame::DecodeText(once)).rows;
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(WritePlaylistV2(ReadPlaylistV2(frame::DecodeText(WritePlaylistV2(back))).rows), WritePlaylistV2(back));
}

// The bytes are made without QString::toUtf8, so they are held to it,
// lone surrogates (from a broken tag) included.
class LineSafeUtf8 : public ::testing::TestWithParam<QString> {};

TEST_P(LineSafeUtf8, GivesTheBytesOfLineSafeToUtf8) {
  QByteArray utf8("x");
  AppendLineSafeUtf8(utf8, GetParam());
  EXPECT_EQ(utf8, "x" + LineSafe(GetParam()).toUtf8());
}

INSTANTIATE_TEST_SUITE_P(
    Values, LineSafeUtf8,
    ::testing::Values(QString(), QStringLiteral("plain ascii"), QStringLiteral("\t\r\n\r\n"),
                      QString::fromUtf8("\xC3\x84\xC3\xB6 \xDF\xBF"), QString::fromUtf8("\xE2\x99\xAB\xEF\xBF\xBF\xE0\xA0\x80"),
                      QString::fromUtf8("\xF0\x9F\x8E\xB5\xF4\x8F\xBF\xBF"),
                      QString(QChar(0xD83C)) + "a" + QChar(0xDFB5), QString(QChar(0xDFB5)) + QChar(0xD83C),
                      QString("end") + QChar(0xD83C), QString(QChar(0x7F)) + QChar(0x80) + QChar(0x7FF) + QChar(0x800),
                      // Longer values go eight units at a time: what
                      // breaks a group of eight, at its edges.
                      QStringLiteral("0123456789abcdef\tghij\r\nklmn"), QString::fromUtf8("1234567\xC3\xA9" "abcdefgh"),
                      QString::fromUtf8("1234567\xF0\x9F\x8E\xB5" "abcd"), QString("\x0D\x0E\x0F abcdefg\x7F\x7F\x7F\x7F"),
                      QString("abcdefgh") + QChar(0xD83C) + "ijk", QString("1234567") + QChar(0xFEFF) + "x",
                      // A plain value is copied in groups, the last one
                      // overlapping the one before: what breaks only that
                      // last group, or a value too short for a group.
                      QStringLiteral("ab\t"), QStringLiteral("abcde\r"), QString("abcdefgh") + QChar(0xFEFF),
                      QString::fromUtf8("123456789abcdefg\xC3\xA9")));

}  // namespace
}  // namespace lists
