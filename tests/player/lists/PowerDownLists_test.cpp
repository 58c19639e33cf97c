// What power-down does with the lists held in memory, on the real main
// window: a list whose load failed keeps its file (each list of the
// window's kept-list table), a save that fails keeps the old file and is
// reported, folders removed while the player ran are made again, and what
// power-down stores reads back the same at the next start.
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <chrono>
#include <filesystem>

#include "frame/DateForms.h"
#include "frame/ReplaceFile.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "platform/Folders.h"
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

// Each list a line file of several forms must keep whole through a start
// and a power-down: its file and the fields of its row `i`.
struct RowFile {
  const char* file;
  controls::ListView& (*view)(player::frmPlayer&);
  QStringList (*row)(int i, const QString& today);
};

const RowFile kRowFiles[] = {
    {"playlists/fullplaylist.vlm", [](player::frmPlayer& f) -> controls::ListView& { return f.lvwFull(); },
     [](int i, const QString&) { return QStringList{"120.0", QStringLiteral("Title %1").arg(i), "A", "03:00.0", "Pop", QStringLiteral("/m/%1.mp3").arg(i)}; }},
    {"playlists/mostplayed.vlm", [](player::frmPlayer& f) -> controls::ListView& { return f.lvwMostPlayed(); },
     [](int i, const QString& today) { return QStringList{"120.0", QStringLiteral("Title %1").arg(i), "A", "03:00.0", "Pop", "7", today, QStringLiteral("/m/%1.mp3").arg(i)}; }},
    {"playlists/newsongs.vlm", [](player::frmPlayer& f) -> controls::ListView& { return f.lvwNewSongs(0); },
     [](int i, const QString& today) { return QStringList{"120.0", QStringLiteral("Title %1").arg(i), "A", "03:00.0", "Pop", today, QStringLiteral("/m/%1.mp3").arg(i)}; }},
};

// The rows of a RowFile as the player writes them.
QByteArray SavedRows(const RowFile& kind, int rows, const QString& today) {
  QByteArray bytes;
  for (int i = 0; i < rows; ++i) bytes += kind.row(i, today).join('\t').toUtf8() + "\r\n";
  return bytes;
}

// Rows a script appended with LF or CR alone used to run into their
// neighbours in a CR LF list: 300 lines gave 101 rows, and the power-down
// saved those. Every line end ends a row, in the Library and in the
// statistics lists alike.
TEST_F(PowerDownListsTest, ListsMixingLineEndsKeepEveryRow) {
  constexpr int kRows = 300;
  const char* const ends[] = {"\r\n", "\n", "\r"};
  const QString today = frame::ShortDate(clock.Now().date());
  for (const RowFile& kind : kRowFiles) {
    QByteArray bytes;
    for (int i = 0; i < kRows; ++i) bytes += kind.row(i, today).join('\t').toUtf8() + ends[(i * 7 / 3) % 3];
    WriteFile(Profile(kind.file), bytes);
  }
  player::frmPlayer& frm = Load();
  for (const RowFile& kind : kRowFiles) {
    SCOPED_TRACE(kind.file);
    controls::ListView& list = kind.view(frm);
    ASSERT_EQ(list.ListItems.Count(), kRows);
    const QStringList last = kind.row(kRows - 1, today);
    EXPECT_EQ(list.ListItems(kRows).SubItems(last.size()), last.back());
    EXPECT_EQ(list.ListItems(kRows).SubItems(2), last[1]);
  }
  frm.PowerDownVelmora();
  for (const RowFile& kind : kRowFiles) EXPECT_EQ(ReadFile(Profile(kind.file)), SavedRows(kind, kRows, today)) << kind.file;
}

// A list saved as UTF-16 by an editor (with its byte-order mark) used to be
// read as Windows-1252 and written back as garbage; it reads as the text it
// is, and is written back in the player's own form.
TEST_F(PowerDownListsTest, AListInUtf16IsReadAsItsText) {
  const QString today = frame::ShortDate(clock.Now().date());
  const struct {
    const RowFile& kind;
    QStringDecoder::Encoding encoding;
    QByteArray mark;
  } files[] = {
      {kRowFiles[0], QStringConverter::Utf16LE, "\xFF\xFE"},
      {kRowFiles[1], QStringConverter::Utf16BE, "\xFE\xFF"},
  };
  for (const auto& f : files) {
    QString text;
    for (int i = 0; i < 3; ++i) text += f.kind.row(i, today).join('\t').replace("Title", QString::fromUtf8("T\u00eftle \u266b")) + "\r\n";
    WriteFile(Profile(f.kind.file), f.mark + QStringEncoder(f.encoding).encode(text));
  }
  player::frmPlayer& frm = Load();
  for (const auto& f : files) {
    SCOPED_TRACE(f.kind.file);
    controls::ListView& list = f.kind.view(frm);
    ASSERT_EQ(list.ListItems.Count(), 3);
    EXPECT_EQ(list.ListItems(1).SubItems(1), "120.0");
    EXPECT_EQ(list.ListItems(3).SubItems(2), QString::fromUtf8("T\u00eftle \u266b 2"));
  }
  frm.PowerDownVelmora();
  for (const auto& f : files)
    EXPECT_EQ(ReadFile(Profile(f.kind.file)),
              SavedRows(f.kind, 3, today).replace("Title", QString::fromUtf8("T\u00eftle \u266b").toUtf8()))
        << f.kind.file;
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
  for (const QString& name : QDir(Profile("playlists")).entryList(QDir::Files | QDir::Hidden))
    EXPECT_FALSE(frame::IsSaveCopyName(name)) << name.toStdString();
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
  EXPECT_EQ(QDir(Profile("playlists")).entryList(QDir::Files | QDir::Hidden), QStringList{"fullplaylist.vlm"});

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

// A killed save leaves its temporary copy beside the file it saved; the
// next start removes it wherever the player saves (it used to look in five
// folders only: copies in the song files' and day logs' folders, beside
// profiles.vlm and among the settings of all profiles stayed for good), but
// not a copy another program may be writing now, and never a copy the DJ
// made beside the lists (it used to remove those too).
TEST_F(PowerDownListsTest, TheNextStartRemovesStaleCopiesOfSavesCutShortOnly) {
  namespace fs = std::filesystem;
  modVariables::sProfileRoot = platform::DataFolder();
  const QStringList stale = {
      Profile("playlists/.newsongs.vlm.velmora-save-Ab12Cd"), Profile("playlists/saved/.Party.spl.velmora-save-Zz9Yy8"),
      Profile("playlists/favorites/.General.lst.velmora-save-a1b2c3"),
      Profile("config/options/.notes.lst.velmora-save-Q1w2E3"),
      Profile("config/options/.settings.ini.velmora-save-Q1w2E3"), Profile(".refresh.ini.velmora-save-000000"),
      Profile("config/songs/12132026833202/.12132026833202.ini.velmora-save-s0ng1d"),
      Profile("config/dailyplays/12-13-2026/.stats.ini.velmora-save-d4yL0g"),
      platform::DataFolder() + ".profiles.vlm.velmora-save-pr0f1l",
      platform::ConfigFolder() + ".globalsettings.ini.velmora-save-gL0bal",
      platform::ConfigFolder() + ".registry.ini.velmora-save-r3g1st"};
  const QStringList djCopies = {Profile("playlists/fullplaylist.vlm.251214"), Profile("playlists/requests.vlm.set001"),
                                Profile("playlists/saved/MySet.spl.v2copy"), Profile("playlists/newsongs.vlm.Ab12Cd"),
                                Profile("config/songs/12132026833202/notes.velmora-save-backup")};
  for (const QString& path : stale + djCopies) {
    WriteFile(path, "cut");
    fs::last_write_time(fs::path(path.toStdString()), fs::file_time_type::clock::now() - std::chrono::minutes(10));
  }
  WriteFile(Profile("playlists/.watch.vlm.velmora-save-Fr35h1"), "being written");
  Load();
  for (const QString& path : stale) EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
  for (const QString& path : djCopies) EXPECT_EQ(ReadFile(path), "cut") << path.toStdString();
  EXPECT_TRUE(QFile::exists(Profile("playlists/.watch.vlm.velmora-save-Fr35h1")));
  EXPECT_TRUE(Events().contains(
      QStringLiteral("Removed the temporary copy of a save cut short: playlists/.newsongs.vlm.velmora-save-Ab12Cd")));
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
