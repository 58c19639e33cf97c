// The storage under every list: making its folders, telling the two
// list-file forms apart, the old form's records, and saved-playlist names.
// No window is needed for any of it.
#include <QFileInfo>

#include "lists/ListFileIO.h"
#include "lists/PlaylistFile.h"
#include "lists/SavedPlaylistNames.h"
#include "platform/VbError.h"
#include "support/VelmoraTest.h"

namespace lists {
namespace {

using ListFiles = testing_support::VelmoraTest;

TEST_F(ListFiles, MakeFolderMakesEveryMissingLevel) {
  MakeFolder(TempFolder() + "profile/playlists/");
  EXPECT_TRUE(QFileInfo(TempFolder() + "profile/playlists").isDir());
  WriteFile("file", "x");
  EXPECT_THROW(MakeFolder(TempFolder() + "file/playlists"), platform::VbError);
}

// A format 2.0 Library with one row that lacks its TABs used to be taken
// for the old form whenever the stored version was lost, and "converted":
// 12 rows became 2 garbled ones. The old form is now a file whose every row
// is an old-form record; a file of both kinds is in neither form.
TEST_F(ListFiles, TheFormOfAFileIsToldByEveryRow) {
  const struct {
    const char* text;
    ListForm form;
  } cases[] = {
      {"120.0\tOne\tA\t03:00.0\tPop\t/m/one.mp3\r\n", ListForm::Format2},
      {"\r\n120.0\tOne\tA\t03:00.0\tPop\t/m/one.mp3\r\n", ListForm::Format2},               // a blank first line
      {"\t\"Quoted\" title\tA\tt\tg\t/m/q.mp3\r\n", ListForm::Format2},                      // no BPM, a quote after the TAB
      {"1\tA\tB\tt\tg\t/m/a.mp3\n2\tC\tD\tt\tg\t/m/c.mp3\n", ListForm::Format2},            // LF line ends
      {"1\tA\tB\tt\tg\t/m/a.mp3\r2\tC\tD\tt\tg\t/m/c.mp3\r", ListForm::Format2},            // CR line ends
      {"1\tSay \"hi\", \"you\"\tA\tt\tg\t/m/a.mp3\r\n", ListForm::Format2},                 // quotes and commas in a Title
      {"1\tA\tB\tt\tg\t/m/a.mp3\r\nNo TAB in this row\r\n2\tC\tD\tt\tg\t/m/c.mp3\r\n",  // a row without TABs
       ListForm::Format2},
      {"\"1\",\"A\",\"B\",\"t\",\"g\",\"/m/a.mp3\"\r\n", ListForm::Old},
      {"\"1\",\"A\tB\",\"C\",\"t\",\"g\",\"/m/a.mp3\"\r\n", ListForm::Old},            // a TAB inside a quoted value
      {"\"1\",\"A\",\"B\",\r\n\"t\",\"g\",\"/m/a.mp3\"\r\n", ListForm::Old},           // a record over two lines
      {"\"1\",\"A\",\"B\",\"t\",\"g\",\"/m/a.mp3\"\r\n\"2\",\"C\"", ListForm::Old},      // cut short: its reader says so
      {"", ListForm::Old},
      {"\r\n\r\n", ListForm::Old},
      {"1\tA\tB\tt\tg\t/m/a.mp3\r\n\"2\",\"C\",\"D\",\"t\",\"g\",\"/m/c.mp3\"\r\n", ListForm::Neither},
      {"\"2\",\"C\",\"D\",\"t\",\"g\",\"/m/c.mp3\"\r\n1\tA\tB\tt\tg\t/m/a.mp3\r\n", ListForm::Neither},
      {"\"1\",\"A\",\"B\",\"t\",\"g\",\"/m/a.mp3\"\r\nplain text\r\n", ListForm::Neither},
      {"/m/a.mp3\r\n/m/b.mp3\r\n", ListForm::Neither},                                    // a list of paths
      {"\"1\",\"A\" and more,\"B\",\"t\",\"g\",\"/m/a.mp3\"\r\n", ListForm::Neither},  // text the old reader would drop
  };
  for (const auto& c : cases) EXPECT_EQ(JudgeListForm(QString::fromUtf8(c.text)), c.form) << c.text;
}

// Real old lists hold records that the old form's writers never made but
// its reader reads whole: values without quotes, spaces before a quote.
// Such a list used to be judged in neither form, left unconverted, and its
// error stopped the start. A format 2.0 file stays format 2.0 whatever its
// rows without TABs hold.
TEST_F(ListFiles, ARowIsOldFormWhenTheOldReaderReadsItAsARecord) {
  const struct {
    const char* line;
    StoredRow row;
  } oldRows[] = {
      {"\"1\",\"A\",\"B\",\"t\",\"g\",\"/m/a.mp3\"", {"1", "A", "B", "t", "g", "/m/a.mp3"}},
      {"123,Unquoted Title,Unquoted Artist,02:00.0,Jazz,/music/x.mp3",
       {"123", "Unquoted Title", "Unquoted Artist", "02:00.0", "Jazz", "/music/x.mp3"}},
      {"124,\"Mixed, Title\",Bare Artist,02:00.0,\"Jazz\",/music/y.mp3",
       {"124", "Mixed, Title", "Bare Artist", "02:00.0", "Jazz", "/music/y.mp3"}},
      {"  \"122\",  \"Lead Spaces\" ,\"B\",\"t\",\"g\",\"/m/s.mp3\"", {"122", "Lead Spaces", "B", "t", "g", "/m/s.mp3"}},
      {"\"1\",\"Say CHR(34)Hi CHR(34)\",\"B\",\"t\",\"g\",\"/m/q.mp3\"", {"1", "Say \"Hi \"", "B", "t", "g", "/m/q.mp3"}},
      {"\"1\",\"A\tB\",\"C\",\"t\",\"g\",\"/m/t.mp3\"", {"1", "A\tB", "C", "t", "g", "/m/t.mp3"}},
      {"\"\",\"\",\"\",\"\",\"\",\"\"", {}},
      {",,,,,", {}},
  };
  QString all;
  std::vector<StoredRow> allRows;
  for (const auto& c : oldRows) {
    const QString text = QString::fromUtf8(c.line) + "\r\n";
    EXPECT_EQ(JudgeListForm(text), ListForm::Old) << c.line;
    EXPECT_EQ(ReadPlaylistOld(text).rows, std::vector<StoredRow>{c.row}) << c.line;
    all += text;
    allRows.push_back(c.row);
  }
  EXPECT_EQ(JudgeListForm(all), ListForm::Old);
  EXPECT_EQ(ReadPlaylistOld(all).rows, allRows);
  // A bare record that goes on on the next line after its comma.
  EXPECT_EQ(JudgeListForm(u"1,A,B,t,g,\r\n/m/a.mp3\r\n"), ListForm::Old);

  const char* format2[] = {
      "1\tA\tB\tt\tg\t/m/a.mp3\r\nNo TAB in this row\r\n",
      "1\tA\tB\tt\tg\t/m/a.mp3\r\nA row, with commas, but no TAB\r\n",
      "1\tA\tB\tt\tg\t/m/a.mp3\r\n2,Bare,Values,t,g,/m/b.mp3\r\n",
      "1\tSay \"hi\", \"you\"\tA\tt\tg\t/m/a.mp3\r\n",
      "\"Quoted\" title\tA\tt\tg\t/m/q.mp3\r\n",   // a quote first, a TAB after it
      "\"120\tOne\tA\tt\tg\t/m/a.mp3\r\n",       // a quote that never closes
      "1,5\tA, B\tC\tt\tg\t/m/a,b.mp3\r\n",        // commas inside values
      "  \t\"x\",\"y\"\tA\tt\tg\t/m/c.mp3\r\n",  // spaces, then a TAB
  };
  for (const char* text : format2) EXPECT_EQ(JudgeListForm(QString::fromUtf8(text)), ListForm::Format2) << text;
}

// The Most Played and New Songs readers used to drop a record that the end
// of the file cut short, and a format 2.0 file read in the old form lost
// most of its rows without a word: 20 rows made 2.
TEST_F(ListFiles, AnOldFormRecordCutShortIsNeverDroppedSilently) {
  QString twenty;
  for (int i = 0; i < 20; ++i) twenty += QStringLiteral("0.0\tT%1\tA\tt\tg\t3\t1/1/2026\t/m/%1.mp3\r\n").arg(i);
  const OldRecords wrongForm = ReadOldRecords(twenty, 8);
  EXPECT_EQ(wrongForm.records.size(), 2u);
  EXPECT_TRUE(wrongForm.recordCutShort);

  const OldRecords whole = ReadOldRecords(u"\"a\",\"b\"\r\n\"c\",\"d\"\r\n\"e\"\r\n", 5);
  EXPECT_FALSE(whole.recordCutShort);
  ASSERT_EQ(whole.records.size(), 1u);
  EXPECT_EQ(whole.records[0], (QStringList{"a", "b", "c", "d", "e"}));

  const OldRecords cut = ReadOldRecords(u"\"a\",\"b\",\"c\"\r\n\"d\"", 3);
  EXPECT_TRUE(cut.recordCutShort);
  EXPECT_EQ(cut.records.size(), 1u);
}

TEST_F(ListFiles, ASavedPlaylistNameMayNotBeginWithADot) {
  for (const char* refused : {".hidden", ".", "..", "../up", "a/b", "a\\b", "", "tab\tname"})
    EXPECT_FALSE(IsPlainPlaylistName(QString::fromUtf8(refused))) << refused;
  for (const char* plain : {"Best..Of", "Mix.2026", "Friday...", "a.b.c", "Ünïcode"})
    EXPECT_TRUE(IsPlainPlaylistName(QString::fromUtf8(plain))) << plain;
}

}  // namespace
}  // namespace lists
