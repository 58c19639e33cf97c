// The player with its real companions: trawlex-svc and stackwell started by
// the player's load from the program folder, talking with it through the
// profile's refresh.ini, ending on the power-down's "OFF".
#include <QElapsedTimer>
#include <QTest>

#include "frame/Messages.h"
#include "frame/ProgramLock.h"
#include "frame/modVariables.h"
#include "lists/FolderListFile.h"
#include "player/panels/PanelSupport.h"
#include "player/support/PlayerFixture.h"
#include "player/window/Companions.h"

namespace player_test {
namespace {

class CompanionsTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    player::companions::setStarter({});  // the real, hidden start
    music = TempFolder() + "music/";
  }
  void TearDown() override {
    frame::SetMessageSink(nullptr);
    // Never leave a companion writing into a folder about to be removed.
    EndCompanions();
    PlayerTest::TearDown();
  }

  void Song(const QString& path, const QString& fixture) { CopyFixture("songs/" + fixture, music + path); }
  bool Runs(const QString& program) {
    return frame::ProgramLock::IsHeld(frame::ProgramLockFile(modVariables::sBasePath, program));
  }
  void EndCompanions() {
    if (!Runs("trawlex-svc") && !Runs("stackwell")) return;
    for (const char* section : {"WATCHFLDR", "REFRESH"})
      modINIMod::WriteINI(section, "STATUS", "OFF", frame::RefreshStatusFile());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Runs("trawlex-svc") && !Runs("stackwell"); }, 10000));
  }
  static QStringList Titles(controls::ListView& list) {
    QStringList titles;
    for (int i = 1; i <= list.ListItems.Count(); ++i) titles << list.ListItems(i).SubItems(2);
    titles.sort();
    return titles;
  }

  QString music;
  QStringList messages;
};

TEST_F(CompanionsTest, SongsComeInThroughTheWatchFolderAndALibraryRefresh) {
  Song("watch/Night.mp3", "v11.mp3");
  Song("media/a.mp3", "notag.mp3");
  Song("media/b.ogg", "vendor32.ogg");
  lists::WriteFolderList(lists::WatchFoldersListFile(), {{music + "watch", "Yes"}});
  lists::WriteFolderList(lists::MediaPathsListFile(), {{music + "media", "Yes"}});
  player::frmPlayer& frm = Load();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Runs("trawlex-svc") && Runs("stackwell"); }, 20000))
      << "both companions run";

  frame::SetMessageSink([this](const frame::MessageRow& row) { messages << row.Message; });

  // The scanner's first scan reaches the Watch Folder list within a check or
  // two (or already the load, which loads the list the scan wrote).
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return frm.lvwWatchFLDR().ListItems.Count() == 1 && ReadRefresh("WATCHFLDR") == "RUN"; }, 60000));
  EXPECT_EQ(Titles(frm.lvwWatchFLDR()), QStringList{"Night Ride"});

  // A song copied in is found by the next scan, 45 seconds after the first.
  QElapsedTimer copied;
  copied.start();
  Song("watch/Second.mp3", "notag.mp3");
  ASSERT_TRUE(QTest::qWaitFor([&] { return frm.lvwWatchFLDR().ListItems.Count() == 2; }, 120000));
  RecordProperty("watch_song_listed_after_s", QString::number(copied.elapsed() / 1000.0).toStdString());
  EXPECT_TRUE(messages.contains("New Songs Added to Watch Folder.")) << messages.join(" | ").toStdString();

  // A library refresh: the whole Library file, then "DONE!".
  ClickButton(frm, 106);
  ASSERT_TRUE(frm.bRefreshingSongs);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !frm.bRefreshingSongs; }, 60000));
  EXPECT_EQ(Titles(frm.lvwFull()), (QStringList{"Cold Water", "a"}));

  // A song more: the change through the add-remove list, then the file.
  Song("media/c.mp3", "v11.mp3");
  ClickButton(frm, 106);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !frm.bRefreshingSongs; }, 60000));
  EXPECT_EQ(Titles(frm.lvwFull()), (QStringList{"Cold Water", "Night Ride", "a"}));
  EXPECT_FALSE(QFile::exists(Profile("playlists/add-remove.vlm")));

  // The power-down says "OFF": both end.
  frm.PowerDownVelmora();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Runs("trawlex-svc") && !Runs("stackwell"); }, 10000));
}

// A new profile's first start walks its media folders into the Library; the
// first Refresh Songs then finds nothing to change, and the Library never
// shows a song twice on its way.
TEST_F(CompanionsTest, TheFirstRefreshAfterTheStartUpScanShowsEachSongOnce) {
  for (int i = 1; i <= 14; ++i) Song(QString("media/%1.mp3").arg(i), "notag.mp3");
  lists::WriteFolderList(lists::MediaPathsListFile(), {{music + "media", "Yes"}});
  WriteFile(Profile("playlists/fullplaylist.vlm"), "");  // a new profile's Library
  SetProfile("PROG SETTINGS", "SCANFORNEW", "True");
  player::frmPlayer& frm = Load();
  ASSERT_EQ(frm.lvwFull().ListItems.Count(), 14);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Runs("stackwell"); }, 20000));

  ClickButton(frm, 106);
  ASSERT_TRUE(frm.bRefreshingSongs);
  int most = 0;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        most = std::max(most, frm.lvwFull().ListItems.Count());
        return !frm.bRefreshingSongs;
      },
      60000));
  EXPECT_EQ(most, 14);
  EXPECT_EQ(frm.lvwFull().ListItems.Count(), 14);

  frm.PowerDownVelmora();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Runs("trawlex-svc") && !Runs("stackwell"); }, 10000));
}

}  // namespace
}  // namespace player_test
