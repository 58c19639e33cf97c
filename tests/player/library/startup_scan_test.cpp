// The start-up scan a new profile asks for: the media folders walked into
// the Library during the load, then every row's tags read.
#include <functional>

#include "frame/INI.h"
#include "frame/startup/frmLoading.h"
#include "lists/PlaylistRowCells.h"
#include "player/library/LibraryTest.h"
#include "support/FifoWatch.h"
#include "support/UnlistableSongs.h"

namespace player_test {
namespace {

using lists::StoredRow;

class StartupScanTest : public LibraryTest {
 protected:
  void AskForScan(const QString& value = "True") { SetProfile("PROG SETTINGS", "SCANFORNEW", value); }
  static StoredRow RowOf(const controls::ListItem& item) {
    return {item.SubItems(1), item.SubItems(2), item.SubItems(3), item.SubItems(4), item.SubItems(5), item.SubItems(6)};
  }
};

TEST_F(StartupScanTest, TheMediaFoldersAreWalkedIntoTheLibraryWithTheirTags) {
  Song("one/x/1.mp3", "v11.mp3");
  Song("one/y/2.mp3");
  Song("one/z.mp3");
  Song("one/A.MP3");
  Song("one/b.ogg", "vendor32.ogg");
  Song("one/c.Wma", "song.wma");
  Song("one/cover.jpg");
  Song("one/notes.txt");
  Song("one/.hidden.mp3");
  Song("two/3.mp3");
  Song("one/y/inner/4.mp3");
  MediaFolders({{music + "one", "Yes"}, {music + "two", "No"}, {music + "gone", "Yes"}, {music + "one/y", "Yes"}});
  ListFile("fullplaylist.vlm", Rows(4));
  AskForScan();
  player::frmPlayer& frm = Loaded();

  controls::ListView& library = frm.lvwFull();
  QStringList paths;
  for (const QString& path : Column(library, 6)) paths << path.mid(music.size());
  // Sub-folders before a folder's own songs, names in order; a folder inside
  // another listed one is listed again.
  EXPECT_EQ(paths, (QStringList{"one/x/1.mp3", "one/y/inner/4.mp3", "one/y/2.mp3", "one/A.MP3", "one/b.ogg",
                                "one/c.Wma", "one/z.mp3", "one/y/inner/4.mp3", "one/y/2.mp3"}));
  EXPECT_EQ(Column(library, 0).join(","), "1,2,3,4,5,6,7,8,9");
  EXPECT_EQ(RowOf(library.ListItems(1)), (StoredRow{"0.0", "Night Ride", "The Drivers", RowOf(library.ListItems(1)).Time,
                                                     "House", music + "one/x/1.mp3"}));
  EXPECT_TRUE(RowOf(library.ListItems(1)).Time.startsWith("00:01.")) << RowOf(library.ListItems(1)).Time.toStdString();
  EXPECT_EQ(RowOf(library.ListItems(4)).Title, "A");
  EXPECT_EQ(RowOf(library.ListItems(5)), (StoredRow{"0.0", "Cold Water", "Ines Vale", "N/A", "Trance", music + "one/b.ogg"}));
  EXPECT_EQ(RowOf(library.ListItems(6)),
            (StoredRow{"0.0", "c", "WMA file. Convert to MP3", "N/A", "Other", music + "one/c.Wma"}));
  EXPECT_EQ(ReadProfile("PROG SETTINGS", "SCANFORNEW"), "False");
  EXPECT_EQ(ReadRefresh("REFRESH"), "RUN");
}

// Every file the walk meets, song or not, shows the Library's count so far
// on the loading window, and the window's events run after it; so does
// every row the tag pass reads.
TEST_F(StartupScanTest, EveryFileShowsTheCountSoFar) {
  Song("one/A.MP3");
  Song("one/b.ogg", "vendor32.ogg");
  Song("one/c.Wma", "song.wma");
  Song("one/cover.jpg");
  Song("one/notes.txt");
  MediaFolders({{music + "one", "Yes"}});
  AskForScan();
  // The counts the loading window shows when window events run, a screen
  // frame passing between two files.
  QObject receiver;
  QStringList shown;
  bool watching = true;
  std::function<void()> look = [&] {
    if (!watching) return;
    clock.Advance(0.02);
    const QString caption = frame::frmLoading::Instance().lblLoadStatus->Caption();
    if ((caption.startsWith("Scanning for new songs... Found:") || caption.startsWith("Scanning MP3 Info:")) &&
        (shown.isEmpty() || shown.back() != caption))
      shown << caption;
    QMetaObject::invokeMethod(&receiver, look, Qt::QueuedConnection);
  };
  QMetaObject::invokeMethod(&receiver, look, Qt::QueuedConnection);
  Loaded();
  watching = false;
  EXPECT_EQ(shown, (QStringList{"Scanning for new songs... Found:1", "Scanning for new songs... Found:2",
                                "Scanning for new songs... Found:3", "Scanning MP3 Info: 1 of 3",
                                "Scanning MP3 Info: 2 of 3", "Scanning MP3 Info: 3 of 3"}));
}

TEST_F(StartupScanTest, OnlyExactlyTrueAsksForAScan) {
  Song("one/1.mp3");
  MediaFolders({{music + "one", "Yes"}});
  ListFile("fullplaylist.vlm", Rows(2));
  AskForScan("true");
  player::frmPlayer& frm = Loaded();
  EXPECT_EQ(Column(frm.lvwFull(), 6), (QStringList{"/m/song1.mp3", "/m/song2.mp3"}));
  EXPECT_EQ(ReadProfile("PROG SETTINGS", "SCANFORNEW"), "true");
}

TEST_F(StartupScanTest, AnEmptyListEmptiesTheLibrary) {
  MediaFolders({});
  ListFile("fullplaylist.vlm", Rows(2));
  AskForScan();
  player::frmPlayer& frm = Loaded();
  EXPECT_EQ(frm.lvwFull().ListItems.Count(), 0);
  EXPECT_EQ(ReadProfile("PROG SETTINGS", "SCANFORNEW"), "False");
  EXPECT_EQ(ReadRefresh("REFRESH"), "RUN");
}

// A media paths list cut inside a record is damaged: the Library stays as
// its file held it instead of becoming the songs of the folders before the cut.
TEST_F(StartupScanTest, AListCutShortKeepsTheLibrary) {
  Song("one/1.mp3");
  WriteFile(lists::MediaPathsListFile(), ("\"" + music + "one\",\"Yes\"\r\n\"" + music + "two\"").toUtf8());
  ListFile("fullplaylist.vlm", Rows(2));
  AskForScan();
  player::frmPlayer& frm = Loaded();
  EXPECT_EQ(Column(frm.lvwFull(), 6), (QStringList{"/m/song1.mp3", "/m/song2.mp3"}));
  EXPECT_EQ(ReadProfile("PROG SETTINGS", "SCANFORNEW"), "False");
  EXPECT_EQ(ReadRefresh("REFRESH"), "RUN");
}

// A FIFO in the media paths list's place used to hold the scan, and the
// loading window with it, until something wrote to it, and every later
// start too, the scan being still asked for. The list fails with a clear
// error, the Library keeps its rows and the start goes on.
TEST_F(StartupScanTest, AFifoForTheListFailsTheWalkAndTheStartGoesOn) {
  testing_support::FifoWatch fifo(lists::MediaPathsListFile());
  ListFile("fullplaylist.vlm", Rows(2));
  AskForScan();
  player::frmPlayer& frm = Loaded();
  EXPECT_FALSE(fifo.Waited()) << "the scan waited on the FIFO";
  EXPECT_EQ(Column(frm.lvwFull(), 6), (QStringList{"/m/song1.mp3", "/m/song2.mp3"}));
  const QStringList errors = modVariables::sErrorText.split("\r\n", Qt::SkipEmptyParts).filter("LoadAllDirectories");
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains("Not a regular file: " + lists::MediaPathsListFile())) << errors[0].toStdString();
  EXPECT_EQ(ReadProfile("PROG SETTINGS", "SCANFORNEW"), "False");
  EXPECT_EQ(ReadRefresh("REFRESH"), "RUN");
}

// Without a media paths list nothing is walked, not even the copy an
// earlier scan left; the tag pass reads the Library's own rows.
TEST_F(StartupScanTest, WithoutAListTheLibraryKeepsItsRowsAndTheirTagsAreReadAgain) {
  Song("stale/1.mp3");
  WriteFile(Profile("config/options/vlmrf.tmp"), ("\"" + music + "stale\",\"Yes\"\r\n").toUtf8());
  const QString tagged = Song("t.mp3", "v11.mp3");
  const QString untagged = Song("u.mp3");
  const QString withId = Song("id.mp3", "vlm.mp3");
  StoreBPM("12132026833202", "128.0");
  const QString ogg = Song("o.ogg", "vendor32.ogg");
  const QString caps = Song("CAPS.MP3", "v11.mp3");
  ListFile("fullplaylist.vlm", {{"1", "t", "", "", "", tagged},
                                {"2", "u", "x", "x", "x", untagged},
                                {"3", "i", "", "", "", withId},
                                {"4", "o", "", "", "", ogg},
                                {"5", "w", "", "", "", "/gone/w.wma"},
                                {"6", "c", "", "", "", caps},
                                {"7", "Kept", "As", "It", "Was", "/m/list.vlm"}});
  AskForScan();
  player::frmPlayer& frm = Loaded();
  controls::ListView& library = frm.lvwFull();
  ASSERT_EQ(library.ListItems.Count(), 7);
  EXPECT_EQ(RowOf(library.ListItems(1)).Title, "Night Ride");
  EXPECT_EQ(RowOf(library.ListItems(2)), (StoredRow{"0.0", "u", "", RowOf(library.ListItems(2)).Time, "", untagged}));
  EXPECT_EQ(RowOf(library.ListItems(3)).BPM, "128.0");
  EXPECT_EQ(RowOf(library.ListItems(4)).Time, "N/A");
  EXPECT_EQ(RowOf(library.ListItems(5)), (StoredRow{"0.0", "w", "WMA file. Convert to MP3", "N/A", "Other", "/gone/w.wma"}));
  EXPECT_EQ(RowOf(library.ListItems(6)).Artist, "The Drivers");
  EXPECT_EQ(RowOf(library.ListItems(7)), (StoredRow{"7", "Kept", "As", "It", "Was", "/m/list.vlm"}));
  EXPECT_FALSE(QFile::exists(Profile("config/options/vlmrf.tmp")));
  EXPECT_EQ(ReadProfile("PROG SETTINGS", "SCANFORNEW"), "False");
}

// Every row names a song file that is there: what the Library cannot name,
// or the player cannot open, is left out and the error log says which,
// without a question for the DJ.
TEST_F(StartupScanTest, SongsNoListCanNameAreLeftOutAndLogged) {
  const QString good = Song("one/caf\u00e9 ok.mp3", "v11.mp3");
  const QStringList logged = testing_support::MakeUnlistableSongs(music + "one/");
  MediaFolders({{music + "one", "Yes"}});
  AskForScan();
  player::frmPlayer& frm = Loaded();

  EXPECT_EQ(Column(frm.lvwFull(), 6), QStringList{good});
  const QStringList entries = modVariables::sErrorText.split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(entries.size(), logged.size()) << entries.join("\n").toStdString();
  for (const QString& path : logged) {
    const QStringList naming = entries.filter(path + " (");
    ASSERT_EQ(naming.size(), 1) << path.toStdString();
    EXPECT_TRUE(naming[0].endsWith(", Form frmPlayer in AddDirectory function.")) << naming[0].toStdString();
  }
  EXPECT_EQ(modVariables::iErrorCount, 0) << "nothing to answer, nothing counted";
}

// The Library the scan made is in its file when the load ends: a refresh
// compares with the file, and a player that ends without its power-down
// keeps the scan.
TEST_F(StartupScanTest, TheScannedLibraryIsWrittenToItsFile) {
  Song("one/1.mp3", "v11.mp3");
  Song("one/2.ogg", "vendor32.ogg");
  MediaFolders({{music + "one", "Yes"}});
  ListFile("fullplaylist.vlm", Rows(3));
  AskForScan();
  player::frmPlayer& frm = Loaded();
  const std::vector<StoredRow> stored = lists::ReadPlaylistV2(ProfileFile("playlists/fullplaylist.vlm")).rows;
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0], RowOf(frm.lvwFull().ListItems(1)));
  EXPECT_EQ(stored[1], (StoredRow{"0.0", "Cold Water", "Ines Vale", "N/A", "Trance", music + "one/2.ogg"}));
}

// The tag pass counts rows past the 32,767 a 16-bit counter reaches.
TEST_F(StartupScanTest, TheTagPassReachesTheLastRowOfALargeLibrary) {
  std::vector<StoredRow> rows;
  for (int i = 1; i <= 32770; ++i) rows.push_back({"", "", "", "", "", "/m/not a song " + QString::number(i)});
  rows.back().Filename = "/m/last.wma";
  ListFile("fullplaylist.vlm", rows);
  AskForScan();
  player::frmPlayer& frm = Loaded();
  EXPECT_EQ(frm.lvwFull().ListItems(32770).SubItems(3), "WMA file. Convert to MP3");
}

}  // namespace
}  // namespace player_test
