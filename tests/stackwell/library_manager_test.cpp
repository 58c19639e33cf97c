// The library manager stand-in: its answers to a refresh request, the
// Library file and the add-remove list it leaves for the player.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <optional>

#include "frame/CompanionProfile.h"
#include "frame/INI.h"
#include "frame/ProgramLock.h"
#include "frame/ReplaceFile.h"
#include "lists/AddRemoveListFile.h"
#include "lists/FolderListFile.h"
#include "lists/ListFileIO.h"
#include "lists/PlaylistFile.h"
#include "stackwell/ErrorLog.h"
#include "stackwell/LibraryManager.h"
#include "support/UnlistableSongs.h"
#include "support/VelmoraTest.h"

namespace {

using lists::AddRemoveRecord;
using lists::StoredRow;
using platform::ProgramEnded;

class LibraryManagerTest : public testing_support::VelmoraTest {
 protected:
  // Each test gets a fresh profile folder with its options and playlist folders, makes it the
  // companion profile and holds the player's program lock, since the manager ends once that lock
  // is free.
  void SetUp() override {
    VelmoraTest::SetUp();
    profile = TempFolder() + "profiles/Club/";
    music = TempFolder() + "music/";
    QDir().mkpath(profile + "config/options");
    QDir().mkpath(profile + "playlists");
    QDir().mkpath(music);
    frame::SetCompanionProfile(profile);
    ASSERT_TRUE(player.Take(frame::ProgramLockFile(profile, "velmora-qx")));
    manager = std::make_unique<stackwell::LibraryManager>();
    // The timer is switched off so each test drives the status check by calling TimerStatus_Timer
    // itself.
    manager->TimerStatus.setEnabled(false);
    // Form_Load fails for a second manager of the same profile while this one lives.
    ASSERT_TRUE(manager->Form_Load());
    // The media list names one folder, music, marked Yes.
    lists::WriteFolderList(profile + "config/options/medialists.vlm", {{music, "Yes"}});
  }

  // Copies a fixture into the music folder and returns its path; the default fixture has no tag.
  QString Song(const QString& name, const QString& fixture = "notag.mp3") {
    return CopyFixture("songs/" + fixture, music + name);
  }
  // "<missing>" tells a status that is not there from an empty one.
  QString Status() { return modINIMod::ReadINI("REFRESH", "STATUS", "<missing>", profile + "refresh.ini"); }
  void SetStatus(const QString& word) { modINIMod::WriteINI("REFRESH", "STATUS", word, profile + "refresh.ini"); }
  QString Library() const { return profile + "playlists/fullplaylist.vlm"; }
  std::vector<StoredRow> LibraryRows() { return lists::ReadPlaylistV2(QString::fromUtf8(ReadFile(Library()))).rows; }
  std::vector<AddRemoveRecord> Changes() {
    return lists::ReadAddRemoveList(QString::fromUtf8(ReadFile(profile + "playlists/add-remove.vlm"))).records;
  }

  QString profile, music;
  frame::ProgramLock player;
  std::unique_ptr<stackwell::LibraryManager> manager;
};

TEST_F(LibraryManagerTest, AFirstRefreshWritesTheWholeLibraryAndAnswersDone) {
  Song("b/1.mp3", "v11.mp3");
  Song("2.ogg", "vendor32.ogg");
  Song("cover.jpg");
  SetStatus("REFRESH");
  manager->TimerStatus_Timer();
  EXPECT_EQ(Status(), "DONE!");
  const std::vector<StoredRow> rows = LibraryRows();
  ASSERT_EQ(rows.size(), 2u);
  // Time is copied from the row itself, so the MP3's duration goes unchecked, while the Ogg row
  // reads N/A; cover.jpg gives no row.
  EXPECT_EQ(rows[0], (StoredRow{"0.0", "Night Ride", "The Drivers", rows[0].Time, "House", music + "b/1.mp3"}));
  EXPECT_EQ(rows[1], (StoredRow{"0.0", "Cold Water", "Ines Vale", "N/A", "Trance", music + "2.ogg"}));
  // With no Library before, the whole file is written at once and no add-remove list is left.
  EXPECT_FALSE(QFile::exists(profile + "playlists/add-remove.vlm"));
  EXPECT_EQ(modINIMod::ReadINI("STATUS", "DISPLAY", "", profile + "refresh.ini"), "Library: 2 songs");
}

// A Library already present makes the manager write only the differences, one ADD for the new song
// and one REMOVE for gone.mp3, and answer SELECT.
TEST_F(LibraryManagerTest, ChangesGoToTheAddRemoveListFirstThenTheWholeLibrary) {
  Song("kept.mp3");
  Song("new \"live\".mp3", "v11.mp3");
  frame::ReplaceFile(Library(), lists::WritePlaylistV2({{"0.0", "kept", "", "", "", music + "kept.mp3"},
                                                       {"0.0", "gone", "", "", "", music + "gone.mp3"}}));
  SetStatus("REFRESH");
  manager->TimerStatus_Timer();
  EXPECT_EQ(Status(), "SELECT");
  // An ADD: Title, Artist, Time, Genre, Filename; no BPM.
  const std::vector<AddRemoveRecord> changes = Changes();
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].Title, "Night Ride");
  EXPECT_EQ(changes[0].Genre, "House");
  EXPECT_EQ(changes[0].Filename, music + "new \"live\".mp3");
  EXPECT_EQ(changes[0].Operation, "ADD");
  EXPECT_EQ(changes[1], (AddRemoveRecord{"", "", "", "", music + "gone.mp3", "REMOVE"}));
  // Double quotes in a file name are written into the list as CHR(34).
  EXPECT_TRUE(QString::fromUtf8(ReadFile(profile + "playlists/add-remove.vlm")).contains("new CHR(34)liveCHR(34).mp3"));
  EXPECT_EQ(LibraryRows().size(), 2u) << "the Library file waits for the player";

  // Until the player has applied the list nothing more happens.
  manager->TimerStatus_Timer();
  EXPECT_EQ(Status(), "SELECT");
  // RUN after SELECT stands for the player having applied the list; the next tick writes the whole
  // Library and answers DONE!.
  SetStatus("RUN");
  manager->TimerStatus_Timer();
  EXPECT_EQ(Status(), "DONE!");
  ASSERT_EQ(LibraryRows().size(), 2u);
  // The kept song stays first and the new one follows it.
  EXPECT_EQ(LibraryRows()[0].Filename, music + "kept.mp3");
  EXPECT_EQ(LibraryRows()[1].Filename, music + "new \"live\".mp3");
}

// A media paths list that is gone, or cut inside a record, names no folders
// to trust: walking what is left would drop the songs of the others.
TEST_F(LibraryManagerTest, AFailureAnswersErrorAndKeepsTheLibrary) {
  Song("1.mp3");
  Song("two/2.mp3");
  const QString list = profile + "config/options/medialists.vlm";
  // The second record ends after its folder, without its flag or line end.
  const QByteArray cutShort = ("\"" + music + "\",\"Yes\"\r\n\"" + music + "two\"").toUtf8();
  // Runs once with no list at all and once with the cut-short list.
  for (const std::optional<QByteArray>& text : {std::optional<QByteArray>{}, std::optional{cutShort}}) {
    const std::vector<lists::StoredRow> stored{{"0.0", "old", "", "", "", music + "1.mp3"},
                                               {"0.0", "old", "", "", "", music + "two/2.mp3"}};
    // The Library is written fresh each round so both rounds start from the same rows.
    frame::ReplaceFile(Library(), lists::WritePlaylistV2(stored));
    // The list is removed first so the first round finds none.
    QFile::remove(list);
    if (text) WriteFile(list, *text);
    SetStatus("REFRESH");
    manager->TimerStatus_Timer();
    EXPECT_EQ(Status(), "ERROR") << text.has_value();
    EXPECT_EQ(LibraryRows(), stored) << text.has_value();
    EXPECT_FALSE(QFile::exists(lists::AddRemoveListFile())) << text.has_value();
  }
}

// Every row names a song file that is there: what no list can name, or no
// player can open, is left out and the library manager's error log says
// which.
TEST_F(LibraryManagerTest, SongsNoListCanNameAreLeftOutAndLogged) {
  const QString good = Song("caf\u00e9 ok.mp3", "v11.mp3");
  // Creates song files no list can name or no player can open and returns the paths the log must
  // name.
  const QStringList logged = testing_support::MakeUnlistableSongs(music);
  SetStatus("REFRESH");
  manager->TimerStatus_Timer();
  EXPECT_EQ(Status(), "DONE!");
  const std::vector<StoredRow> rows = LibraryRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Filename, good);
  const QStringList lines = QString::fromUtf8(ReadFile(stackwell::ErrorLog::ErrorLogFile())).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), logged.size()) << lines.join("\n").toStdString();
  for (const QString& path : logged) {
    // Each left-out path must appear in exactly one log line, followed by a space and an opening
    // parenthesis.
    const QStringList naming = lines.filter(path + " (");
    ASSERT_EQ(naming.size(), 1) << path.toStdString();
    EXPECT_TRUE(naming[0].startsWith("ERROR:::::: NUM======       ")) << naming[0].toStdString();
    EXPECT_TRUE(naming[0].endsWith("FUNCTION======       FindSongs_stackwell")) << naming[0].toStdString();
  }
}

TEST_F(LibraryManagerTest, ItAnswersOnlyARefreshAndEndsOnOffOrWithoutThePlayer) {
  Song("1.mp3");
  // Only the exact word REFRESH is answered: lower-case "refresh" and every other status stay as
  // they are, and no Library appears.
  for (const char* word : {"RUN", "REFRESHING", "refresh", "DONE!", "SELECT"}) {
    SetStatus(word);
    manager->TimerStatus_Timer();
    EXPECT_EQ(Status(), word);
    EXPECT_FALSE(QFile::exists(Library())) << word;
  }
  // OFF ends the manager by throwing ProgramEnded.
  SetStatus("OFF");
  EXPECT_THROW(manager->TimerStatus_Timer(), ProgramEnded);
  SetStatus("RUN");
  // With the player's lock released the manager ends even while the status is RUN.
  player.Release();
  EXPECT_THROW(manager->TimerStatus_Timer(), ProgramEnded);
}

TEST_F(LibraryManagerTest, ASecondLibraryManagerOfTheProfileEndsAtOnce) {
  stackwell::LibraryManager second;
  second.TimerStatus.setEnabled(false);
  EXPECT_FALSE(second.Form_Load());
  // Destroying the first manager frees the profile for the second, whose Form_Load then succeeds.
  manager.reset();
  EXPECT_TRUE(second.Form_Load());
}

}  // namespace
