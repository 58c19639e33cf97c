// One scan of the watch folders: the walk's order, the tag pass, the watch
// list file and the word the scanner leaves for the player.
#include <QFileInfo>

#include "scanner/ErrorHandling.h"
#include "scanner/ScannerTest.h"
#include "songs/clsMP3.h"
#include "support/UnlistableSongs.h"

namespace scanner_test {
namespace {

using lists::StoredRow;

TEST_F(ScannerTest, TheFirstScanListsEverySongSubFoldersFirstWithItsTags) {
  Song("w/x/1.mp3", "v11.mp3");
  Song("w/y/2.ogg", "vendor32.ogg");
  Song("w/z.MP3");
  Song("w/c.wma", "song.wma");
  Song("w/trackmp3");
  Song("w/cover.jpg");
  Song("w/.hidden.mp3");
  Song("other/elsewhere.mp3");
  WatchFolders({{music + "w", "Yes"}, {music + "other", "No"}, {music + "gone", "Yes"}});
  SetStatus("RUN");
  Scanner();

  EXPECT_EQ(WatchPaths(), (QStringList{"w/x/1.mp3", "w/y/2.ogg", "w/c.wma", "w/trackmp3", "w/z.MP3"}));
  const std::vector<StoredRow> rows = WatchRows();
  ASSERT_EQ(rows.size(), 5u);
  // The tag pass: MP3 tags and play time, Ogg comments without a time, the
  // WMA's fixed texts; a name without a point keeps what the walk gave it.
  EXPECT_EQ(rows[0], (StoredRow{"0.0", "Night Ride", "The Drivers", "00:01.1", "House", music + "w/x/1.mp3"}));
  EXPECT_EQ(rows[1], (StoredRow{"0.0", "Cold Water", "Ines Vale", "N/A", "Trance", music + "w/y/2.ogg"}));
  EXPECT_EQ(rows[2], (StoredRow{"0.0", "c", "WMA file. Convert to MP3", "N/A", "Other", music + "w/c.wma"}));
  EXPECT_EQ(rows[3], (StoredRow{"0", "trackmp3", "", "", "", music + "w/trackmp3"}));
  EXPECT_EQ(rows[4], (StoredRow{"0.0", "z", "", "00:01.1", "", music + "w/z.MP3"}));
  EXPECT_EQ(Status(), "NEW");
  EXPECT_EQ(paused, 5 * 50) << "each song added pauses the walk";
  // Its logs' folders are made; the event log is never written.
  EXPECT_TRUE(QFileInfo(profile + "logs/errors/watchfolder").isDir());
  EXPECT_TRUE(QDir(profile + "logs/events/watchfolder").isEmpty());
}

TEST_F(ScannerTest, ASymbolicLinkBackUpTheTreeIsNotFollowed) {
  Song("w/a/1.mp3");
  ASSERT_TRUE(QFile::link(music + "w", music + "w/a/loop"));
  WatchFolders({{music + "w", "Yes"}});
  SetStatus("RUN");
  Scanner();
  EXPECT_EQ(WatchPaths(), QStringList{"w/a/1.mp3"});
}

// What each scan leaves for the player, scan after scan.
TEST_F(ScannerTest, TheListIsWrittenAndAnnouncedOnlyWhenTheNumberOfSongsChanged) {
  Song("w/1.mp3");
  WatchFolders({{music + "w", "Yes"}});
  SetStatus("RUN");
  scanner::frmMain& scan = Scanner();
  EXPECT_EQ(Status(), "NEW");

  // The player took it; the same songs again: nothing written, nothing said.
  SetStatus("RUN");
  QFile::remove(WatchFile());
  scan.TimerWatch_Timer();
  EXPECT_FALSE(QFile::exists(WatchFile()));
  EXPECT_EQ(Status(), "RUN");

  // One song replaced by another keeps the count: still nothing.
  QFile::remove(music + "w/1.mp3");
  Song("w/2.mp3");
  scan.TimerWatch_Timer();
  EXPECT_FALSE(QFile::exists(WatchFile()));

  // A song more: written and announced.
  Song("w/3.mp3");
  scan.TimerWatch_Timer();
  EXPECT_EQ(WatchPaths(), (QStringList{"w/2.mp3", "w/3.mp3"}));
  EXPECT_EQ(Status(), "NEW");

  // Until the player says "RUN" the scan clock starts no scan.
  Song("w/4.mp3");
  scan.TimerWatch_Timer();
  EXPECT_EQ(WatchPaths().size(), 2);

  // The watch folders list gone: an empty list, announced.
  SetStatus("RUN");
  QFile::remove(profile + "config/options/watchfolders.vlm");
  scan.TimerWatch_Timer();
  EXPECT_TRUE(QFile::exists(WatchFile()));
  EXPECT_TRUE(WatchRows().empty());
  EXPECT_EQ(Status(), "NEW");
}

TEST_F(ScannerTest, APauseHoldsTheAnnouncementUntilThePlayerSaysRun) {
  Song("w/1.mp3");
  WatchFolders({{music + "w", "Yes"}});
  SetStatus("PAUSE");
  scanner::frmMain& scan = Scanner();
  // The file is written but nothing is said while songs are being moved.
  EXPECT_EQ(WatchPaths(), QStringList{"w/1.mp3"});
  EXPECT_EQ(Status(), "PAUSE");
  scan.TimerWatch_Timer();
  EXPECT_EQ(Status(), "PAUSE");

  SetStatus("RUN");
  scan.TimerWatch_Timer();
  EXPECT_EQ(Status(), "NEW") << "the first scan after the pause announces the list";
}

TEST_F(ScannerTest, TheSongLimitKeepsTheFirstSongsAndSaysSoEveryScan) {
  for (const char* name : {"a/1.mp3", "a/2.mp3", "3.mp3", "4.mp3", "5.mp3"}) Song(QString("w/") + name);
  Song("v/6.mp3");
  WatchFolders({{music + "w", "Yes"}, {music + "v", "Yes"}});
  Settings("LIMITCOUNTNUM", "3");
  SetStatus("RUN");
  scanner::frmMain& scan = Scanner();
  EXPECT_EQ(WatchPaths(), (QStringList{"w/a/1.mp3", "w/a/2.mp3", "w/3.mp3"}));
  EXPECT_EQ(Status(), "NEW") << "the first scan's count changed";

  // Each later scan meets the limit with the same count.
  SetStatus("RUN");
  QFile::remove(WatchFile());
  scan.TimerWatch_Timer();
  EXPECT_EQ(WatchPaths().size(), 3);
  EXPECT_EQ(Status(), "2MANY");

  // No limit unless LIMITCOUNT is exactly "True".
  Settings("LIMITCOUNT", "TRUE");
  SetStatus("RUN");
  scan.TimerWatch_Timer();
  EXPECT_EQ(WatchPaths().size(), 6);
  EXPECT_EQ(Status(), "NEW");

  // A limit past the 16 bits the counters once had is a limit like any other.
  Settings("LIMITCOUNT", "True");
  Settings("LIMITCOUNTNUM", "40000");
  SetStatus("RUN");
  scan.TimerWatch_Timer();
  EXPECT_EQ(WatchPaths().size(), 6);
  EXPECT_EQ(Status(), "RUN") << "the same six songs: nothing to tell";

  // A limit of 0 adds nothing and says so.
  Settings("LIMITCOUNTNUM", "0");
  SetStatus("RUN");
  scan.TimerWatch_Timer();
  EXPECT_TRUE(WatchRows().empty());
  EXPECT_EQ(Status(), "NEW");
  SetStatus("RUN");
  scan.TimerWatch_Timer();
  EXPECT_EQ(Status(), "2MANY");
}

// A "PAUSE" written while a scan runs into the limit is the player's: the
// walk's "THISIS2MANY" goes only over a "RUN".
TEST_F(ScannerTest, MeetingTheLimitNeverOverwritesAPause) {
  for (const char* name : {"1.mp3", "2.mp3", "3.mp3"}) Song(QString("w/") + name);
  WatchFolders({{music + "w", "Yes"}});
  Settings("LIMITCOUNTNUM", "2");
  SetStatus("PAUSE");
  Scanner();
  EXPECT_EQ(WatchPaths().size(), 2);
  EXPECT_EQ(Status(), "PAUSE");
}

TEST_F(ScannerTest, AListFileThatCannotBeWrittenIsNotAnnouncedAndIsTriedAgain) {
  Song("w/1.mp3");
  WatchFolders({{music + "w", "Yes"}});
  SetStatus("RUN");
  // The playlists folder cannot be made: a file stands in its place.
  WriteFile(profile + "playlists", "not a folder");
  scanner::frmMain& scan = Scanner();
  EXPECT_EQ(Status(), "RUN") << "no word for a list that is not there";
  const QString log = QString::fromUtf8(ReadFile(scanner::ErrorHandling::ErrorLogFile()));
  EXPECT_TRUE(log.startsWith("ERROR:::::: NUM======       76,        DATE======       12/13/2026 8:00:00 PM,"
                             "        DESCRIPTION======       "))
      << log.toStdString();
  EXPECT_TRUE(log.endsWith(",        FUNCTION======       SaveRefreshList_Trawlex.exe\r\n")) << log.toStdString();

  QFile::remove(profile + "playlists");
  scan.TimerWatch_Timer();
  EXPECT_EQ(WatchPaths(), QStringList{"w/1.mp3"});
  EXPECT_EQ(Status(), "NEW");
}

// The folders are unknown when the list cannot be copied for the scan: the
// list the player has stays as it is.
TEST_F(ScannerTest, AWatchFoldersListThatCannotBeCopiedChangesNothing) {
  Song("w/1.mp3");
  WatchFolders({{music + "w", "Yes"}});
  SetStatus("RUN");
  scanner::frmMain& scan = Scanner();
  SetStatus("RUN");
  QFile::remove(WatchFile());
  QFile::remove(profile + "config/options/wfldr.tmp");
  WriteFile(profile + "config/options/wfldr.tmp/in the way", "");
  scan.TimerWatch_Timer();
  EXPECT_EQ(scan.lvwFull.size(), 1u);
  EXPECT_FALSE(QFile::exists(WatchFile()));
  EXPECT_EQ(Status(), "RUN");
  EXPECT_TRUE(QString::fromUtf8(ReadFile(scanner::ErrorHandling::ErrorLogFile()))
                  .contains("FUNCTION======       CheckWatchFoldersWatch_Trawlex.exe"));
}

// A watch folders list cut inside a record names only some of the folders:
// the songs of the last scan stay, and the player's list with them.
TEST_F(ScannerTest, AWatchFoldersListCutShortChangesNothing) {
  Song("w/1.mp3");
  Song("v/2.mp3");
  WatchFolders({{music + "w", "Yes"}, {music + "v", "Yes"}});
  SetStatus("RUN");
  scanner::frmMain& scan = Scanner();
  ASSERT_EQ(scan.lvwFull.size(), 2u);
  const QByteArray listed = ReadFile(WatchFile());
  SetStatus("RUN");
  WriteFile(profile + "config/options/watchfolders.vlm", ("\"" + music + "w\",\"Yes\"\r\n\"" + music + "v\"").toUtf8());
  scan.TimerWatch_Timer();
  EXPECT_EQ(scan.lvwFull.size(), 2u);
  EXPECT_EQ(ReadFile(WatchFile()), listed);
  EXPECT_EQ(Status(), "RUN");
  EXPECT_TRUE(QString::fromUtf8(ReadFile(scanner::ErrorHandling::ErrorLogFile())).contains("Input past end of file"));
}

// A tag is outside text: it can never add a row or move a path into
// another column of the list the player loads.
TEST_F(ScannerTest, TagsCannotForgeRowsOfTheWatchList) {
  const QString song = Song("w/1.mp3", "v11.mp3");
  songs::clsMP3 mp3;
  mp3.SetFilePath(song);
  mp3.ReadMP3Info();
  ASSERT_TRUE(mp3.SetTitle("A\tB\r\n0\tX\tY\tZ\tW\t/etc"));
  WatchFolders({{music + "w", "Yes"}});
  SetStatus("RUN");
  Scanner();
  const std::vector<StoredRow> rows = WatchRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Title, "A B  0 X Y Z W /etc");
  EXPECT_EQ(rows[0].Filename, song);
}

// Every row names a song file that is there: what no list can name, or no
// player can open, is left out and the scanner's error log says which.
TEST_F(ScannerTest, SongsNoListCanNameAreLeftOutAndLogged) {
  const QString good = Song("w/caf\u00e9 ok.mp3", "v11.mp3");
  const QStringList logged = testing_support::MakeUnlistableSongs(music + "w/");
  WatchFolders({{music + "w", "Yes"}});
  SetStatus("RUN");
  Scanner();

  EXPECT_EQ(WatchPaths(), QStringList{good.mid(music.size())});
  for (const StoredRow& row : WatchRows()) EXPECT_TRUE(QFileInfo(row.Filename).isFile()) << row.Filename.toStdString();
  const QStringList lines = QString::fromUtf8(ReadFile(scanner::ErrorHandling::ErrorLogFile())).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), logged.size()) << lines.join("\n").toStdString();
  for (const QString& path : logged) {
    const QStringList naming = lines.filter(path + " (");
    ASSERT_EQ(naming.size(), 1) << path.toStdString();
    EXPECT_TRUE(naming[0].endsWith("FUNCTION======       Watch_AddDirectory_Trawlex.exe")) << naming[0].toStdString();
  }
  EXPECT_EQ(lines.filter("NUM======       52,").size(), 5);
  EXPECT_EQ(lines.filter("NUM======       75,").size(), 3);
}

}  // namespace
}  // namespace scanner_test
