// What power-down does with the lists held in memory, on the real main
// window: a list whose load failed keeps its file (each list of the
// window's kept-list table), a save that fails keeps the old file and is
// reported, folders removed while the player ran are made again, and what
// power-down stores reads back the same at the next start.
#include <QDir>
#include <QFile>
#include <chrono>
#include <filesystem>

#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "player/autodj/AutoDJOptions.h"
#include "player/support/PlayerFixture.h"
#include "support/FileSizeLimit.h"

namespace player_test {
namespace {

using PowerDownListsTest = PlayerTest;

// Each list power-down writes: its file and a way to give it one row.
struct KeptFile {
  player::KeptList list;
  const char* name;  // as the report names it
  const char* file;  // under the profile folder
  controls::ListView& (*view)(player::frmPlayer&);
};

const KeptFile kKept[] = {
    {player::KeptList::Library, "Library", "playlists/fullplaylist.vlm", [](player::frmPlayer& f) -> controls::ListView& { return f.lvwFull(); }},
    {player::KeptList::MostPlayed, "Most Played", "playlists/mostplayed.vlm", [](player::frmPlayer& f) -> controls::ListView& { return f.lvwMostPlayed(); }},
    {player::KeptList::NewSongs, "New Songs", "playlists/newsongs.vlm", [](player::frmPlayer& f) -> controls::ListView& { return f.lvwNewSongs(0); }},
    {player::KeptList::DJPlaylist, "DJ Playlist", "playlists/djplaylist.vlm", [](player::frmPlayer& f) -> controls::ListView& { return f.lvwDJPlaylist(); }},
    {player::KeptList::AutoDJ, "Auto-DJ", "playlists/autodjlist.vlm", [](player::frmPlayer& f) -> controls::ListView& { return f.lvwAutoDJList(); }},
    {player::KeptList::Requests, "Requests", "playlists/requests.vlm", [](player::frmPlayer& f) -> controls::ListView& { return f.lvwRequests(); }},
    {player::KeptList::Watch, "Watch Folder", "playlists/watch.vlm", [](player::frmPlayer& f) -> controls::ListView& { return f.lvwWatchFLDR(); }},
    {player::KeptList::Notes, "Notes", "config/options/notes.lst", [](player::frmPlayer& f) -> controls::ListView& { return f.lvwNotes(); }},
};

void AddRow(controls::ListView& list, const QString& path) {
  controls::ListItem item = list.ListItems.Add(QString::number(list.ListItems.Count() + 1));
  for (int i = 1; i < list.ColumnHeaders.Count(); ++i) item.setSubItems(i, QStringLiteral("x"));
  item.setSubItems(list.ColumnHeaders.Count() - 1, path);
}

// Only the Library's row of this table used to be tried: power-down with
// any one list failed at load must leave that list's file as it is, and
// write every other.
TEST_F(PowerDownListsTest, AListWhoseLoadFailedKeepsItsFileWhicheverListItIs) {
  for (const KeptFile& failed : kKept) {
    SCOPED_TRACE(failed.file);
    modVariables::sErrorText.clear();
    player::frmPlayer& frm = Load();
    for (const KeptFile& kept : kKept) {
      WriteFile(Profile(kept.file), "as it was\r\n");
      kept.view(frm).ListItems.Clear();
      AddRow(kept.view(frm), QStringLiteral("/m/in memory.mp3"));
    }
    frm.setLoadFailed(failed.list, true);
    frm.PowerDownVelmora();
    for (const KeptFile& kept : kKept) {
      if (&kept == &failed)
        EXPECT_EQ(ProfileFile(kept.file), "as it was\r\n");
      else
        EXPECT_TRUE(ProfileFile(kept.file).contains(QStringLiteral("/m/in memory.mp3"))) << kept.file;
    }
    // Its own entry in the error log, on a line of its own.
    EXPECT_TRUE(modVariables::sErrorText.contains(
        QStringLiteral("\r\nNot saved, its file could not be read at start-up and is kept: ") + failed.name));
  }
}

// Most Played cut short in the old form: its reader used to drop the last
// record without a word, the list counted as loaded, and power-down wrote
// the shorter list over the file.
TEST_F(PowerDownListsTest, MostPlayedFailedAtLoadIsLeftUntouched) {
  modVariables::sPlaylistVersion = QStringLiteral("NULL");
  modVariables::bConvertPlaylists = true;
  const QByteArray cut =
      "\"120.0\",\"One\",\"A\",\"03:00.0\",\"Pop\",\"7\",\"12/1/2026\",\"/m/one.mp3\"\r\n\"99.0\",\"Two\",\"B\"";
  WriteFile(Profile("playlists/mostplayed.vlm"), cut);
  player::frmPlayer& frm = Load();
  for (const KeptFile& kept : kKept) EXPECT_EQ(frm.LoadFailed(kept.list), kept.list == player::KeptList::MostPlayed);
  EXPECT_EQ(frm.lvwMostPlayed().ListItems.Count(), 1);
  frm.PowerDownVelmora();
  EXPECT_EQ(ReadFile(Profile("playlists/mostplayed.vlm")), cut);
  EXPECT_TRUE(modVariables::sErrorText.contains(QStringLiteral("LoadMostPlayed")));
  EXPECT_TRUE(QFile::exists(Profile("playlists/newsongs.vlm")));
}

// A full disk used to be met only at the commit, after the old file was
// gone: the list file came out empty or cut short and the save said nothing.
TEST_F(PowerDownListsTest, ASaveOnAFullDiskKeepsTheOldFileAndIsReported) {
  const QByteArray old = "120.0\tOne\tA\t03:00.0\tPop\t/m/one.mp3\r\n";
  WriteFile(Profile("playlists/fullplaylist.vlm"), old);
  WriteFile(Profile("playlists/mostplayed.vlm"), "120.0\tOne\tA\t03:00.0\tPop\t7\t12/1/2026\t/m/one.mp3\r\n");
  player::frmPlayer& frm = Load();
  for (int i = 0; i < 40; ++i) {
    AddRow(frm.lvwFull(), QStringLiteral("/m/new %1.mp3").arg(i));
    AddRow(frm.lvwMostPlayed(), QStringLiteral("/m/new %1.mp3").arg(i));
  }
  const QByteArray mostPlayed = ReadFile(Profile("playlists/mostplayed.vlm"));
  {
    const testing_support::FileSizeLimit limit(512);  // far under 16 KB
    frm.PowerDownVelmora();
  }
  EXPECT_EQ(ReadFile(Profile("playlists/fullplaylist.vlm")), old);
  EXPECT_EQ(ReadFile(Profile("playlists/mostplayed.vlm")), mostPlayed);
  EXPECT_TRUE(modVariables::sErrorText.contains(QStringLiteral("ERROR NUM:61")));
  EXPECT_TRUE(modVariables::sErrorText.contains(QStringLiteral("SavePlaylist_v2")));
  EXPECT_TRUE(modVariables::sErrorText.contains(QStringLiteral("SaveMostPlayed_v2")));
  // No temporary copy is left beside the lists.
  for (const QString& name : QDir(Profile("playlists")).entryList(QDir::Files))
    EXPECT_FALSE(name.contains(QStringLiteral(".vlm."))) << name.toStdString();
}

// A Library far over one piece of the save: the disk fills in the middle.
// The save fails once, keeps the old file and leaves no copy; with room
// again the same list saves whole.
TEST_F(PowerDownListsTest, ALongListThatFillsTheDiskKeepsItsFileAndFailsOnce) {
  const QByteArray old = "120.0\tOne\tA\t03:00.0\tPop\t/m/one.mp3\r\n";
  WriteFile(Profile("playlists/fullplaylist.vlm"), old);
  player::frmPlayer& frm = Load();
  for (int i = 0; i < 25000; ++i) AddRow(frm.lvwFull(), QStringLiteral("/m/song %1.mp3").arg(i));
  modVariables::sErrorText.clear();
  {
    const testing_support::FileSizeLimit limit(100000);
    EXPECT_FALSE(frm.Playlists().SavePlaylist_v2(QStringLiteral("fullplaylist.vlm"), frm.lvwFull()));
  }
  EXPECT_EQ(ReadFile(Profile("playlists/fullplaylist.vlm")), old);
  EXPECT_EQ(modVariables::sErrorText.count(QStringLiteral("ERROR NUM:61")), 1);
  EXPECT_EQ(QDir(Profile("playlists")).entryList(QDir::Files), QStringList{"fullplaylist.vlm"});

  ASSERT_TRUE(frm.Playlists().SavePlaylist_v2(QStringLiteral("fullplaylist.vlm"), frm.lvwFull()));
  const QByteArray saved = ReadFile(Profile("playlists/fullplaylist.vlm"));
  EXPECT_GT(saved.size(), 100000);
  EXPECT_EQ(saved.count("\r\n"), 25001);
  EXPECT_TRUE(saved.endsWith("/m/song 24999.mp3\r\n"));
}

// With the profile folder removed while the player ran, power-down used to
// lose every list held in memory.
TEST_F(PowerDownListsTest, ListsAreWrittenAfterTheProfileFolderWasRemoved) {
  player::frmPlayer& frm = Load();
  for (const KeptFile& kept : kKept) AddRow(kept.view(frm), QStringLiteral("/m/kept.mp3"));
  ASSERT_TRUE(QDir(Profile()).removeRecursively());
  frm.PowerDownVelmora();
  for (const KeptFile& kept : kKept)
    EXPECT_TRUE(ProfileFile(kept.file).contains(QStringLiteral("/m/kept.mp3"))) << kept.file;
}

// A killed save leaves its temporary copy beside the list; the next start
// removes it, but not a copy another program may be writing now.
TEST_F(PowerDownListsTest, TheNextStartRemovesStaleCopiesOfSavesCutShort) {
  namespace fs = std::filesystem;
  const QStringList stale = {"playlists/newsongs.vlm.Ab12Cd", "playlists/saved/Party.spl.Zz9Yy8",
                             "playlists/favorites/General.lst.a1b2c3", "config/options/notes.lst.Q1w2E3"};
  for (const QString& name : stale) {
    WriteFile(Profile(name), "cut");
    fs::last_write_time(fs::path(Profile(name).toStdString()),
                        fs::file_time_type::clock::now() - std::chrono::minutes(10));
  }
  WriteFile(Profile("playlists/watch.vlm.Fr35h1"), "being written");
  Load();
  for (const QString& name : stale) EXPECT_FALSE(QFile::exists(Profile(name))) << name.toStdString();
  EXPECT_TRUE(QFile::exists(Profile("playlists/watch.vlm.Fr35h1")));
  EXPECT_TRUE(Events().contains(
      QStringLiteral("Removed the temporary copy of a save cut short: playlists/newsongs.vlm.Ab12Cd")));
}

// "True" is what power-down writes for the Auto-DJ's play statistics; the
// next start must read it as on (and "False" as off).
TEST_F(PowerDownListsTest, LogStatsWrittenByPowerDownReadsBackTheSame) {
  for (const bool on : {true, false, true}) {
    player::frmPlayer& frm = Load();
    modVariables::bAutoDJLogStats = on;
    frm.PowerDownVelmora();
    EXPECT_EQ(ReadProfile("AUTODJ", "LOGSTATS"), on ? "True" : "False");
    modVariables::bAutoDJLogStats = !on;
    frm.chkAutoLogStats->setValue(on ? controls::vbUnchecked : controls::vbChecked);
    Load();
    EXPECT_EQ(modVariables::bAutoDJLogStats, on);
    EXPECT_EQ(frm.chkAutoLogStats->Value(), on ? controls::vbChecked : controls::vbUnchecked);
  }
}

}  // namespace
}  // namespace player_test
