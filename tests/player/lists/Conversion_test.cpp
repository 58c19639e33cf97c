// The one-time conversion of the list files at load, on the real main
// window: every list file is checked for its form before it is read, a copy
// of each old file is kept, the lists keep what the old form read, and the
// version "2.0" is stored only when every file converted.
#include <QDir>
#include <QFile>

#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "player/support/PlayerFixture.h"

namespace player_test {
namespace {

class ConversionTest : public PlayerTest {
 protected:
  // The start-up found no stored version (or "NULL"): the load converts.
  void ConvertAtLoad() {
    modVariables::sPlaylistVersion = QStringLiteral("NULL");
    modVariables::bConvertPlaylists = true;
  }
  QString List(const QString& name) { return Profile(QStringLiteral("playlists/") + name); }
  QByteArray ListBytes(const QString& name) { return ReadFile(List(name)); }
};

// One file of each kind the conversion handles, with an old row and the
// row that format 2.0 holds for it.
struct Kind {
  const char* file;
  QByteArray oldRow;
  QByteArray newRow;
};

const Kind kKinds[] = {
    {"fullplaylist.vlm", "\"120.0\",\"One\",\"A\",\"03:00.0\",\"Pop\",\"/m/one.mp3\"\r\n",
     "120.0\tOne\tA\t03:00.0\tPop\t/m/one.mp3\r\n"},
    {"mostplayed.vlm", "\"120.0\",\"One\",\"A\",\"03:00.0\",\"Pop\",\"7\",\"12/1/2026\",\"/m/one.mp3\"\r\n",
     "120.0\tOne\tA\t03:00.0\tPop\t7\t12/1/2026\t/m/one.mp3\r\n"},
    {"newsongs.vlm", "\"120.0\",\"One\",\"A\",\"03:00.0\",\"Pop\",\"12/1/2026\",\"/m/one.mp3\"\r\n",
     "120.0\tOne\tA\t03:00.0\tPop\t12/1/2026\t/m/one.mp3\r\n"},
    {"requests.vlm", "\"99.0\",\"Two\",\"B\",\"04:00.0\",\"Rock\",\"/m/two.mp3\"\r\n",
     "99.0\tTwo\tB\t04:00.0\tRock\t/m/two.mp3\r\n"},
    {"saved/Party.spl", "\"99.0\",\"Two\",\"B\",\"04:00.0\",\"Rock\",\"/m/two.mp3\"\r\n",
     "99.0\tTwo\tB\t04:00.0\tRock\t/m/two.mp3\r\n"},
};

// A second try after a conversion cut short used to be tested for the
// first try only: the copy an earlier try kept must stay as it is, and the
// file still converts.
TEST_F(ConversionTest, ARetriedConversionStillConvertsAndKeepsTheFirstCopy) {
  ConvertAtLoad();
  for (const Kind& kind : kKinds) {
    WriteFile(List(kind.file), kind.oldRow);
    WriteFile(List(QStringLiteral("preconversion/") + kind.file), "first copy " + kind.oldRow);
  }
  Load();
  for (const Kind& kind : kKinds) {
    EXPECT_EQ(ListBytes(kind.file), kind.newRow) << kind.file;
    EXPECT_EQ(ListBytes(QStringLiteral("preconversion/") + kind.file), "first copy " + kind.oldRow) << kind.file;
  }
  EXPECT_EQ(ReadProfile("PROG SETTINGS", "PLAYLISTVERSION"), "2.0");
}

TEST_F(ConversionTest, AFirstConversionKeepsACopyOfEveryOldFile) {
  ConvertAtLoad();
  for (const Kind& kind : kKinds) WriteFile(List(kind.file), kind.oldRow);
  player::frmPlayer& frm = Load();
  for (const Kind& kind : kKinds) {
    EXPECT_EQ(ListBytes(kind.file), kind.newRow) << kind.file;
    EXPECT_EQ(ListBytes(QStringLiteral("preconversion/") + kind.file), kind.oldRow) << kind.file;
  }
  // The Requests list holds its own rows, not the saved playlist's.
  ASSERT_EQ(frm.lvwRequests().ListItems.Count(), 1);
  EXPECT_EQ(frm.lvwRequests().ListItems(1).SubItems(6), "/m/two.mp3");
  EXPECT_EQ(frm.lvwMostPlayed().ListItems(1).SubItems(6), "7");
  EXPECT_TRUE(frm.ListsInFormat2());
}

// A settings file that was emptied (or could not be read) loses the stored
// version, and the start-up converts again over files in format 2.0. Most
// Played and New Songs used to be read in the old form: 20 rows became 2,
// written back with no copy kept.
TEST_F(ConversionTest, FilesAlreadyInFormat2AreReadAsTheyAreWhenTheVersionWasLost) {
  WriteFile(frame::ProfileSettingsFile(), "");
  ConvertAtLoad();
  QByteArray library, mostPlayed, newSongs;
  for (int i = 0; i < 20; ++i) {
    const QByteArray n = QByteArray::number(i);
    library += "120.0\t Title " + n + "\tA\t03:00.0\tPop\t/m/" + n + ".mp3\r\n";
    mostPlayed += "120.0\tTitle " + n + "\tA\t03:00.0\tPop\t" + n + "\t12/1/2026\t/m/" + n + ".mp3\r\n";
    newSongs += "120.0\tTitle " + n + "\tA\t03:00.0\tPop\t12/1/2026\t/m/" + n + ".mp3\r\n";
  }
  WriteFile(List("fullplaylist.vlm"), library);
  WriteFile(List("mostplayed.vlm"), mostPlayed);
  WriteFile(List("newsongs.vlm"), newSongs);
  WriteFile(List("saved/Party.spl"), library);

  player::frmPlayer& frm = Load();
  EXPECT_EQ(frm.lvwFull().ListItems.Count(), 20);
  EXPECT_EQ(frm.lvwMostPlayed().ListItems.Count(), 20);
  EXPECT_EQ(frm.lvwNewSongs(0).ListItems.Count(), 20);
  EXPECT_EQ(frm.lvwMostPlayed().ListItems(20).SubItems(8), "/m/19.mp3");
  EXPECT_EQ(frm.lvwNewSongs(0).ListItems(20).SubItems(7), "/m/19.mp3");
  EXPECT_EQ(ListBytes("fullplaylist.vlm"), library);
  EXPECT_EQ(ListBytes("mostplayed.vlm"), mostPlayed);
  EXPECT_EQ(ListBytes("newsongs.vlm"), newSongs);
  EXPECT_EQ(ListBytes("saved/Party.spl"), library);
  EXPECT_FALSE(QFile::exists(List("preconversion/mostplayed.vlm")));
  EXPECT_EQ(ReadProfile("PROG SETTINGS", "PLAYLISTVERSION"), "2.0");

  frm.PowerDownVelmora();
  EXPECT_EQ(ListBytes("mostplayed.vlm"), mostPlayed);
  EXPECT_EQ(ListBytes("newsongs.vlm"), newSongs);
}

// With the stored version lost, a format 2.0 Library holding one line
// without a TAB (a note a script added) used to be taken whole for the old
// form and "converted": 12 lines became 2 garbled rows, and "2.0" was
// stored over them. A file is old-form only when its rows are old-form
// records: this one is read as format 2.0 and left as it is.
TEST_F(ConversionTest, AFormat2FileWithARowWithoutTabsIsNotConverted) {
  WriteFile(frame::ProfileSettingsFile(), "");
  ConvertAtLoad();
  QByteArray library;
  for (int i = 0; i < 11; ++i) {
    const QByteArray n = QByteArray::number(i);
    library += "120.0\tTitle " + n + "\tA\t03:00.0\tPop\t/m/" + n + ".mp3\r\n";
  }
  library += "added by a script\r\n";
  WriteFile(List("fullplaylist.vlm"), library);
  player::frmPlayer& frm = Load();
  ASSERT_EQ(frm.lvwFull().ListItems.Count(), 12);
  EXPECT_EQ(frm.lvwFull().ListItems(11).SubItems(6), "/m/10.mp3");
  EXPECT_EQ(frm.lvwFull().ListItems(12).SubItems(1), "added by a script");
  EXPECT_EQ(ListBytes("fullplaylist.vlm"), library);
  EXPECT_FALSE(QFile::exists(List("preconversion/fullplaylist.vlm")));
  EXPECT_TRUE(Events().join('\n').contains("Already in format 2.0, not converted: " + List("fullplaylist.vlm")));
  EXPECT_EQ(ReadProfile("PROG SETTINGS", "PLAYLISTVERSION"), "2.0");
}

// Old-form records beside format 2.0 rows: reading the file in either form
// would garble it. It is left as it is, not read, and reported; its list
// counts as not loaded, so power-down keeps the file, and the version is
// not stored.
TEST_F(ConversionTest, AFileInNeitherFormIsKeptAndReported) {
  ConvertAtLoad();
  const QByteArray mixed = kKinds[0].newRow + kKinds[3].oldRow;
  WriteFile(List("fullplaylist.vlm"), mixed);
  player::frmPlayer& frm = Load();
  EXPECT_TRUE(frm.LoadFailed(player::KeptList::Library));
  EXPECT_EQ(frm.lvwFull().ListItems.Count(), 0);
  EXPECT_TRUE(modVariables::sErrorText.contains("Neither format 2.0 nor the old form, not read and left as it is: " +
                                                List("fullplaylist.vlm")));
  EXPECT_FALSE(QFile::exists(List("preconversion/fullplaylist.vlm")));
  frm.PowerDownVelmora();
  EXPECT_EQ(ListBytes("fullplaylist.vlm"), mixed);
  EXPECT_EQ(ReadProfile("PROG SETTINGS", "PLAYLISTVERSION"), "<missing>");
}

// The lists used to be read again from the converted files in format 2.0,
// which trims each value: the spaces the old form keeps inside quotes were
// lost, in memory and then in the files power-down wrote.
TEST_F(ConversionTest, AConvertedListKeepsWhatTheOldFormRead) {
  ConvertAtLoad();
  WriteFile(List("fullplaylist.vlm"), "\"120.0\",\"  Blue Hour  \",\" A \",\"03:00.0\",\"Pop\",\"/m/blue.mp3\"\r\n");
  WriteFile(List("requests.vlm"), "\"99.0\",\" Two\",\"B \",\"04:00.0\",\"Rock\",\"/m/two.mp3\"\r\n");
  player::frmPlayer& frm = Load();
  EXPECT_EQ(frm.lvwFull().ListItems(1).SubItems(2), "  Blue Hour  ");
  EXPECT_EQ(frm.lvwFull().ListItems(1).SubItems(3), " A ");
  EXPECT_EQ(frm.lvwRequests().ListItems(1).SubItems(2), " Two");
  frm.PowerDownVelmora();
  EXPECT_EQ(ListBytes("fullplaylist.vlm"), "120.0\t  Blue Hour  \t A \t03:00.0\tPop\t/m/blue.mp3\r\n");
  EXPECT_EQ(ListBytes("requests.vlm"), "99.0\t Two\tB \t04:00.0\tRock\t/m/two.mp3\r\n");
}

// Requests that failed to convert used to be read again as format 2.0 after
// the saved playlists, its load-failed flag cleared, and the same run's
// power-down wrote the garbled list over its file; the version "2.0" was
// stored all the same, at load and at power-down.
TEST_F(ConversionTest, AListThatFailedToConvertKeepsItsFileAndTheVersionIsNotStored) {
  ConvertAtLoad();
  const QByteArray cut = "\"99.0\",\"Two\",\"B\",\"04:00.0\",\"Rock\",\"/m/two.mp3\"\r\n\"88.0\",\"Three\"";
  WriteFile(List("requests.vlm"), cut);
  WriteFile(List("fullplaylist.vlm"), kKinds[0].oldRow);
  WriteFile(List("saved/Party.spl"), kKinds[4].oldRow);
  player::frmPlayer& frm = Load();
  EXPECT_TRUE(frm.LoadFailed(player::KeptList::Requests));
  EXPECT_FALSE(frm.ListsInFormat2());
  EXPECT_EQ(ReadProfile("PROG SETTINGS", "PLAYLISTVERSION"), "<missing>");
  EXPECT_EQ(ListBytes("requests.vlm"), cut);
  EXPECT_EQ(ListBytes("fullplaylist.vlm"), kKinds[0].newRow);
  // The Requests list shows the rows its own load read, not the saved playlist.
  ASSERT_EQ(frm.lvwRequests().ListItems.Count(), 1);
  EXPECT_EQ(frm.lvwRequests().ListItems(1).SubItems(2), "Two");

  frm.PowerDownVelmora();
  EXPECT_EQ(ListBytes("requests.vlm"), cut);
  EXPECT_EQ(ReadProfile("PROG SETTINGS", "PLAYLISTVERSION"), "<missing>");
  EXPECT_EQ(ListBytes("fullplaylist.vlm"), kKinds[0].newRow);

  // The next start converts what is left: the Library, in format 2.0 now,
  // is read as it is; the Requests file, mended, converts.
  frm.lvwFull().ListItems.Clear();
  const QByteArray mended = "\"99.0\",\"Two\",\"B\",\"04:00.0\",\"Rock\",\"/m/two.mp3\"\r\n";
  WriteFile(List("requests.vlm"), mended);
  ConvertAtLoad();
  Load();
  EXPECT_EQ(frm.lvwFull().ListItems.Count(), 1);
  EXPECT_EQ(ListBytes("fullplaylist.vlm"), kKinds[0].newRow);
  EXPECT_EQ(ListBytes("requests.vlm"), kKinds[3].newRow);
  EXPECT_EQ(ListBytes("preconversion/requests.vlm"), cut);  // the first copy stays
  EXPECT_FALSE(frm.LoadFailed(player::KeptList::Requests));
  EXPECT_EQ(ReadProfile("PROG SETTINGS", "PLAYLISTVERSION"), "2.0");
}

// Each list that fails to convert holds the version back, the statistics
// lists too; the one cut short keeps its file through power-down.
TEST_F(ConversionTest, EveryListThatFailsToConvertHoldsTheVersionBack) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.file);
    ConvertAtLoad();
    modVariables::sErrorText.clear();
    QDir(Profile("playlists")).removeRecursively();
    QFile::remove(frame::ProfileSettingsFile());
    const QByteArray cut = kind.oldRow + "\"88.0\",\"Three\"";
    WriteFile(List(kind.file), cut);
    player::frmPlayer& frm = Load();
    EXPECT_FALSE(frm.ListsInFormat2());
    EXPECT_EQ(ReadProfile("PROG SETTINGS", "PLAYLISTVERSION"), "<missing>");
    frm.PowerDownVelmora();
    EXPECT_EQ(ListBytes(kind.file), cut);
    EXPECT_EQ(ReadProfile("PROG SETTINGS", "PLAYLISTVERSION"), "<missing>");
    EXPECT_TRUE(modVariables::sErrorText.contains(QStringLiteral("Input past end of file")));
  }
}

TEST_F(ConversionTest, WithoutAConversionPowerDownStoresTheVersion) {
  player::frmPlayer& frm = Load();
  EXPECT_TRUE(frm.ListsInFormat2());
  frm.PowerDownVelmora();
  EXPECT_EQ(ReadProfile("PROG SETTINGS", "PLAYLISTVERSION"), "2.0");
}

}  // namespace
}  // namespace player_test
