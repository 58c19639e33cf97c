// LoadPlaylist and SavePlaylist_v2 against real files of the profile.
#include <QDir>
#include <QFile>

#include "ListsTest.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "lists/ListCell.h"
#include "lists/PlaylistFile.h"

namespace lists {
namespace {

using LoadSave = ListsTest;

// Format-2 rows: six tab-separated fields, each row ending in CR LF. The first field lands in
// column 2, because column 1 holds the row number the list makes itself.
const QByteArray kTwoRows = "120.0\tOne\tA\t03:00.0\tRock\t/m/one.mp3\r\n"
                            "98.5\tTwo\tB\t04:00.0\tPop\t/m/two.mp3\r\n";

// A missing file returns NoFile and logs no error. The rows already in the list stay, and so does
// their colour.
TEST_F(LoadSave, MissingFileLeavesTheListAsItWas) {
  AddRow(frm->lvwDJPlaylist(), {"1", "Kept", "X", "t", "g", "/m/k.mp3"});
  frm->lvwDJPlaylist().ListItems(1).setForeColor(controls::vbBlue);
  EXPECT_EQ(lists->LoadPlaylist("djplaylist.vlm", frm->lvwDJPlaylist()), LoadResult::NoFile);
  EXPECT_EQ(Column(frm->lvwDJPlaylist(), 3), QStringList{"Kept"});
  EXPECT_EQ(frm->lvwDJPlaylist().ListItems(1).ForeColor(), controls::vbBlue);
  EXPECT_TRUE(Errors().isEmpty());
}

// A zero-byte file still counts as Loaded, and it clears the rows that were there.
TEST_F(LoadSave, EmptyFileEmptiesTheList) {
  AddRow(frm->lvwDJPlaylist(), {"1", "Gone", "X", "t", "g", "/m/g.mp3"});
  WriteFile(ListFile("djplaylist.vlm"), {});
  EXPECT_EQ(lists->LoadPlaylist("djplaylist.vlm", frm->lvwDJPlaylist()), LoadResult::Loaded);
  EXPECT_EQ(frm->lvwDJPlaylist().ListItems.Count(), 0);
}

// A second load replaces the rows instead of appending. The numbers come from row position, so
// they read 1, 2 even though each file row begins with 120.0 or 98.5.
TEST_F(LoadSave, LoadingTwiceGivesTheSameRowsNumberedFromOne) {
  WriteFile(ListFile("djplaylist.vlm"), kTwoRows);
  for (int pass = 0; pass < 2; ++pass) {
    lists->LoadPlaylist("djplaylist.vlm", frm->lvwDJPlaylist());
    EXPECT_EQ(Column(frm->lvwDJPlaylist(), 1), (QStringList{"1", "2"}));
    EXPECT_EQ(Column(frm->lvwDJPlaylist(), 3), (QStringList{"One", "Two"}));
    EXPECT_EQ(Column(frm->lvwDJPlaylist(), 7), (QStringList{"/m/one.mp3", "/m/two.mp3"}));
  }
}

// New and played paths match regardless of letter case: "/M/NEW.mp3" colours "/m/new.mp3" green. A
// song in both sets is red, and a song in neither keeps the list's own fore colour.
TEST_F(LoadSave, RowsAreColouredByTheSongsStatusPlayedWinning) {
  WriteFile(ListFile("fullplaylist.vlm"), "1\tNew\ta\tt\tg\t/m/new.mp3\r\n"
                                           "2\tPlayed\ta\tt\tg\t/m/played.mp3\r\n"
                                           "3\tBoth\ta\tt\tg\t/m/both.mp3\r\n"
                                           "4\tPlain\ta\tt\tg\t/m/plain.mp3\r\n");
  frm->sNewSongsTotal.add("/M/NEW.mp3");
  frm->sNewSongsTotal.add("/m/both.mp3");
  frm->sSongsPlayedTotal.add("/m/played.mp3");
  frm->sSongsPlayedTotal.add("/m/Both.mp3");
  lists->LoadPlaylist("fullplaylist.vlm", frm->lvwFull());
  const long expected[] = {controls::vbGreen, controls::vbRed, controls::vbRed, frm->lvwFull().ForeColor()};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(frm->lvwFull().ListItems(i).ForeColor(), expected[i - 1]) << i;
    // The path cell (SubItems 6) takes the same colour as the row.
    EXPECT_EQ(frm->lvwFull().ListItems(i).ListSubItems(6).ForeColor(), expected[i - 1]) << i;
  }
}

// A load into lvwWatchFLDRTemp leaves sWatchFldrTotal alone. A load into lvwWatchFLDR replaces the
// whole set with the file's paths, which removes /m/old.mp3.
TEST_F(LoadSave, WatchListBuildsItsMembershipOnlyInTheShownList) {
  WriteFile(ListFile("watch.vlm"), kTwoRows);
  frm->sWatchFldrTotal.add("/m/old.mp3");
  lists->LoadPlaylist("watch.vlm", frm->lvwWatchFLDRTemp());
  EXPECT_TRUE(frm->sWatchFldrTotal.contains(u"/m/old.mp3"));
  EXPECT_FALSE(frm->sWatchFldrTotal.contains(u"/m/one.mp3"));
  lists->LoadPlaylist("watch.vlm", frm->lvwWatchFLDR());
  EXPECT_FALSE(frm->sWatchFldrTotal.contains(u"/m/old.mp3"));
  EXPECT_TRUE(frm->sWatchFldrTotal.contains(u"/m/one.mp3"));
  EXPECT_TRUE(frm->sWatchFldrTotal.contains(u"/m/two.mp3"));
  EXPECT_FALSE(frm->sWatchFldrTotal.contains(u"/m/one"));  // whole paths only
}

// The version "NULL" selects the older comma-and-quote form, where CHR(34) inside a field stands
// for a double quote.
TEST_F(LoadSave, OldFormIsReadWhileTheVersionIsNull) {
  modVariables::sPlaylistVersion = "NULL";
  WriteFile(ListFile("requests.vlm"), "\"1\",\"Say CHR(34)hiCHR(34)\",\"A\",\"t\",\"g\",\"/m/a.mp3\"\r\n");
  EXPECT_EQ(lists->LoadPlaylist("requests.vlm", frm->lvwRequests()), LoadResult::Loaded);
  EXPECT_EQ(Column(frm->lvwRequests(), 3), QStringList{"Say \"hi\""});
}

// Bytes of the older form are decoded as Windows-1252, which gives the accented letter and the
// curly quotes in the expected text.
TEST_F(LoadSave, FilesOfTheOriginalPlatformReadAsWindows1252) {
  modVariables::sPlaylistVersion = "NULL";
  WriteFile(ListFile("requests.vlm"), "\"1\",\"Caf\xE9 \x93Live\x94\",\"A\",\"t\",\"g\",\"/m/a.mp3\"\r\n");
  lists->LoadPlaylist("requests.vlm", frm->lvwRequests());
  EXPECT_EQ(Column(frm->lvwRequests(), 3), QStringList{QString::fromUtf8("Caf\u00E9 \u201CLive\u201D")});
}

// The second record has only two fields. The load returns Failed, keeps the complete first row,
// and logs the list's name and the file's full path.
TEST_F(LoadSave, OldFormCutShortReportsAndKeepsTheRowsBefore) {
  modVariables::sPlaylistVersion = "NULL";
  WriteFile(ListFile("requests.vlm"), "\"1\",\"T\",\"A\",\"t\",\"g\",\"/m/a.mp3\"\r\n\"2\",\"U\"\r\n");
  EXPECT_EQ(lists->LoadPlaylist("requests.vlm", frm->lvwRequests()), LoadResult::Failed);
  EXPECT_EQ(Column(frm->lvwRequests(), 3), QStringList{"T"});
  EXPECT_TRUE(Errors().contains("LoadPlaylist:lvwRequests Filename: " + ListFile("requests.vlm")));
}

// An unknown version used to read nothing, and power-down then saved the
// empty lists over the files.
TEST_F(LoadSave, UnknownVersionReadsFormat2AndLogsIt) {
  // Any version other than "NULL" and 2.0 falls back to format 2, and the unknown value is written
  // to the start-up events.
  modVariables::sPlaylistVersion = "3.1";
  WriteFile(ListFile("djplaylist.vlm"), kTwoRows);
  EXPECT_EQ(lists->LoadPlaylist("djplaylist.vlm", frm->lvwDJPlaylist()), LoadResult::Loaded);
  EXPECT_EQ(frm->lvwDJPlaylist().ListItems.Count(), 2);
  EXPECT_TRUE(Events().contains("Unknown list-file version \"3.1\""));
}

// Files past 32,766 rows used to empty the list and fail.
TEST_F(LoadSave, FilesOfAnyLengthLoadWhole) {
  QByteArray bytes;
  // Every row's first field is "1", yet the number column still counts up to 40000, because it
  // comes from position.
  for (int i = 1; i <= 40000; ++i) bytes += "1\tT\tA\tt\tg\t/m/" + QByteArray::number(i) + ".mp3\r\n";
  WriteFile(ListFile("fullplaylist.vlm"), bytes);
  EXPECT_EQ(lists->LoadPlaylist("fullplaylist.vlm", frm->lvwFull()), LoadResult::Loaded);
  ASSERT_EQ(frm->lvwFull().ListItems.Count(), 40000);
  EXPECT_EQ(frm->lvwFull().ListItems(40000).Text(), "40000");
  EXPECT_EQ(frm->lvwFull().ListItems(40000).SubItems(6), "/m/40000.mp3");
}

// A file of another tool with LF line ends used to read as one row, and the
// next save kept only that row.
TEST_F(LoadSave, LfOnlyFileReadsItsRowsAndIsLogged) {
  // Each LF ends a row, just as CR LF does, and reading such a file leaves a note in the events.
  WriteFile(ListFile("watch.vlm"), "1\tT\tA\tt\tg\t/m/a.mp3\n2\tU\tB\tt\tg\t/m/b.mp3\n");
  lists->LoadPlaylist("watch.vlm", frm->lvwWatchFLDR());
  EXPECT_EQ(Column(frm->lvwWatchFLDR(), 7), (QStringList{"/m/a.mp3", "/m/b.mp3"}));
  EXPECT_TRUE(Events().contains("LF or CR line ends"));
}

// A line of 8 MB froze the window whenever the list was shown: its value
// is cut at read, and the cut is logged.
TEST_F(LoadSave, AHugeValueIsCutAtReadAndLogged) {
  // The 8 MiB title is cut to kMaxCellText characters. The cells after it in the same row are
  // still read, so the path lands in column 7.
  WriteFile(ListFile("djplaylist.vlm"), "1\t" + QByteArray(8 * 1024 * 1024, 'x') + "\tA\tt\tg\t/m/a.mp3\r\n");
  EXPECT_EQ(lists->LoadPlaylist("djplaylist.vlm", frm->lvwDJPlaylist()), LoadResult::Loaded);
  EXPECT_EQ(Column(frm->lvwDJPlaylist(), 3), QStringList{QString(kMaxCellText, u'x')});
  EXPECT_EQ(Column(frm->lvwDJPlaylist(), 7), QStringList{"/m/a.mp3"});
  EXPECT_TRUE(Events().contains("longer than 4096 characters, each cut to that length"));
}

// An empty list still writes a file, and the file has zero bytes.
TEST_F(LoadSave, EmptyListIsSavedAsZeroBytes) {
  EXPECT_TRUE(lists->SavePlaylist_v2("requests.vlm", frm->lvwRequests()));
  EXPECT_TRUE(QFile::exists(ListFile("requests.vlm")));
  EXPECT_TRUE(ReadFile(ListFile("requests.vlm")).isEmpty());
}

// The saved rows are read into a second list (lvwAutoDJList) and compared column by column,
// numbers included. Format 2 writes quotes as they are and writes Ä as the two UTF-8 bytes C3 84.
TEST_F(LoadSave, SaveAndLoadRoundTrip) {
  AddRow(frm->lvwDJPlaylist(), {"120.0", "Say \"hi\"", "Ärger", "03:00.0", "Rock", "/m/a b.mp3"});
  AddRow(frm->lvwDJPlaylist(), {"", "", "", "", "", "/m/empty.mp3"});
  ASSERT_TRUE(lists->SavePlaylist_v2("djplaylist.vlm", frm->lvwDJPlaylist()));
  EXPECT_TRUE(ReadFile(ListFile("djplaylist.vlm")).startsWith("120.0\tSay \"hi\"\t\xC3\x84rger\t03:00.0\tRock\t/m/a b.mp3\r\n"));
  controls::ListView& again = frm->lvwAutoDJList();
  lists->LoadPlaylist("djplaylist.vlm", again);
  for (int column = 1; column <= 7; ++column) EXPECT_EQ(Column(again, column), Column(frm->lvwDJPlaylist(), column)) << column;
}

// The whole file, byte for byte: UTF-8 of one to four bytes a character,
// empty cells, and TAB, CR and LF turned into spaces.
TEST_F(LoadSave, SavedFileHoldsExactlyTheExpectedBytes) {
  // The empty genre gives two adjacent tabs. In the second row, the tab and the CR and the LF each
  // become one space, so "a\tb\r\nc" is saved as "a b  c" and "Rock\n" as "Rock ". The empty first
  // field makes that line begin with a tab.
  AddRow(frm->lvwDJPlaylist(), {"128.0", "Caf\u00e9 \u266b", "\U0001F3B5 Band", "04:01.2", "", "/m/\u00c4/1.mp3"});
  AddRow(frm->lvwDJPlaylist(), {"", "a\tb\r\nc", "", "", "Rock\n", "/m/2.ogg"});
  ASSERT_TRUE(lists->SavePlaylist_v2("djplaylist.vlm", frm->lvwDJPlaylist()));
  EXPECT_EQ(ReadFile(ListFile("djplaylist.vlm")),
            QByteArray("128.0\tCaf\xC3\xA9 \xE2\x99\xAB\t\xF0\x9F\x8E\xB5 Band\t04:01.2\t\t/m/\xC3\x84/1.mp3\r\n"
                       "\ta b  c\t\t\tRock \t/m/2.ogg\r\n"));
}

// A save goes to the file a piece at a time, each line written straight
// into the piece's buffer: a list of many pieces, with a line longer than
// the buffer among them, gives the same bytes as the file written whole.
TEST_F(LoadSave, LongListWithALineLongerThanItsBufferIsSavedByteForByte) {
  // 3000 rows, so the save spans many pieces.
  std::vector<StoredRow> rows;
  for (int i = 1; i <= 3000; ++i)
    rows.push_back({"120.0", "Song " + QString::number(i), "Band", "03:00.0", "House", "/m/" + QString::number(i) + ".mp3"});
  // U+266B takes three bytes in UTF-8, so 30000 of them give 90,000 bytes. The tab and the U+FEFF
  // after them check that the cleaning still holds inside the long line.
  rows[1500].Title = QString(30000, QChar(0x266B)) + "\t" + QChar(0xFEFF);  // 90,000 bytes and more
  for (const StoredRow& row : rows)
    AddRow(frm->lvwDJPlaylist(), {row.BPM, row.Title, row.Artist, row.Time, row.Genre, row.Filename});
  ASSERT_TRUE(lists->SavePlaylist_v2("djplaylist.vlm", frm->lvwDJPlaylist()));
  // The expected bytes are what WritePlaylistV2 makes from the same rows in a single call.
  EXPECT_EQ(ReadFile(ListFile("djplaylist.vlm")), WritePlaylistV2(rows));
}

// If the tab or the line breaks split the row, the reload would give more than one row, or the
// path would not land in SubItems(6).
TEST_F(LoadSave, TabsAndLineBreaksInAValueCannotSplitTheRow) {
  AddRow(frm->lvwDJPlaylist(), {"1", "a\tb", "c\r\nd", "t", "g\n", "/m/real.mp3"});
  ASSERT_TRUE(lists->SavePlaylist_v2("djplaylist.vlm", frm->lvwDJPlaylist()));
  lists->LoadPlaylist("djplaylist.vlm", frm->lvwAutoDJList());
  ASSERT_EQ(frm->lvwAutoDJList().ListItems.Count(), 1);
  EXPECT_EQ(frm->lvwAutoDJList().ListItems(1).SubItems(6), "/m/real.mp3");
}

// The save makes a missing playlists folder again, but it does not make a missing sub-folder.
// "saved/x.spl" therefore fails, logs SavePlaylist_v2, and leaves no saved folder behind.
TEST_F(LoadSave, MissingPlaylistsFolderIsMadeButNoSubFolder) {
  QDir(modVariables::sBasePath + "playlists").removeRecursively();
  AddRow(frm->lvwDJPlaylist(), {"1", "T", "A", "t", "g", "/m/a.mp3"});
  EXPECT_TRUE(lists->SavePlaylist_v2("djplaylist.vlm", frm->lvwDJPlaylist()));
  EXPECT_EQ(ReadFile(ListFile("djplaylist.vlm")), "1\tT\tA\tt\tg\t/m/a.mp3\r\n");

  EXPECT_FALSE(lists->SavePlaylist_v2("saved/x.spl", frm->lvwDJPlaylist()));
  EXPECT_FALSE(QDir(ListFile("saved")).exists());
  EXPECT_TRUE(Errors().contains("SavePlaylist_v2"));
}

// A save used to empty the old file first and tell nobody when it failed.
TEST_F(LoadSave, FailedSaveKeepsTheOldFileAndSaysSo) {
  WriteFile(ListFile("djplaylist.vlm"), kTwoRows);
  // An owner-read-only file makes the save fail.
  QFile(ListFile("djplaylist.vlm")).setPermissions(QFileDevice::ReadOwner);
  AddRow(frm->lvwDJPlaylist(), {"1", "New", "A", "t", "g", "/m/new.mp3"});
  EXPECT_FALSE(lists->SavePlaylist_v2("djplaylist.vlm", frm->lvwDJPlaylist()));
  EXPECT_EQ(ReadFile(ListFile("djplaylist.vlm")), kTwoRows);
  EXPECT_TRUE(Errors().contains("SavePlaylist_v2"));
  // Hidden files are listed too, so a leftover dot-named temporary copy would make this list
  // longer than the one file.
  EXPECT_EQ(QDir(ListFile("")).entryList(QDir::Files | QDir::Hidden), QStringList{"djplaylist.vlm"});  // no temporary left
}

}  // namespace
}  // namespace lists
