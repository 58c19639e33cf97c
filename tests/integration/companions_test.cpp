// The player with its real companions: trawlex-svc and stackwell started by
// the player's load from the program folder, talking with it through the
// profile's refresh.ini, ending on the power-down's "OFF".
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "frame/Messages.h"
#include "frame/ProgramLock.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "frame/ReplaceFile.h"
#include "lists/FolderListFile.h"
#include "lists/PlaylistFile.h"
#include "player/panels/PanelSupport.h"
#include "player/support/PlayerFixture.h"
#include "player/lifecycle/Companions.h"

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
  // An entry of refresh.ini as the file holds it now, read by hand.
  static QString StatusInFile(const QString& section) {
    QFile file(frame::RefreshStatusFile());
    if (!file.open(QIODevice::ReadOnly)) return "<no file>";
    QString current;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
      const QString text = line.trimmed();
      if (text.startsWith('[')) current = text.mid(1, text.size() - 2);
      else if (current == section && text.startsWith("STATUS=")) return text.mid(7);
    }
    return "<missing>";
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

// The real library manager cannot trust a media paths list cut inside a
// record and answers "ERROR": the player says the refresh failed, keeps
// the last refresh's length and the Library, and ends the refresh.
TEST_F(CompanionsTest, ALibraryManagerAnsweringErrorEndsTheRefreshAndKeepsItsLength) {
  Song("media/a.mp3", "notag.mp3");
  WriteFile(lists::MediaPathsListFile(), ("\"" + music + "media\",\"Yes\"\r\n\"" + music + "more").toUtf8());
  frame::ReplaceFile(Profile("playlists/fullplaylist.vlm"),
                     lists::WritePlaylistV2({{"0.0", "Kept", "", "", "", music + "kept.mp3"}}));
  SetProfile("PROG SETTINGS", "REFRESHLENGTH", "83.47");
  player::frmPlayer& frm = Load();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Runs("stackwell"); }, 20000));
  ASSERT_EQ(Titles(frm.lvwFull()), QStringList{"Kept"});
  frame::SetMessageSink([this](const frame::MessageRow& row) { messages << row.Message; });

  ClickButton(frm, 106);
  ASSERT_TRUE(frm.bRefreshingSongs);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !frm.bRefreshingSongs; }, 60000));
  EXPECT_EQ(messages, (QStringList{"Refreshing.  Please Wait...\r\nLast Refresh Took: 01:23.4",
                                   "Refresh Failed!\r\nThe Library was not refreshed."}));
  EXPECT_EQ(ReadProfile("PROG SETTINGS", "REFRESHLENGTH"), "83.47");
  EXPECT_EQ(Titles(frm.lvwFull()), QStringList{"Kept"});
  EXPECT_EQ(ReadRefresh("REFRESH"), "RUN");
  EXPECT_FALSE(frm.lblPlaylistInfo()(17).Visible());
}

// The file organiser pauses the real scanner through refresh.ini while it
// moves songs and lets it run again after: "PAUSE" in the file during the
// move, "RUN" after it, and the scanner's next scan brings new songs in.
TEST_F(CompanionsTest, TheOrganiserPausesTheScannerWhileItMovesAndLetsItRunAfter) {
  Song("watch/Night.mp3", "v11.mp3");
  lists::WriteFolderList(lists::WatchFoldersListFile(), {{music + "watch", "Yes"}});
  player::frmPlayer& frm = Load();
  modVariables::sOrganizePath = music + "sorted";
  ASSERT_TRUE(QTest::qWaitFor([&] { return Runs("trawlex-svc"); }, 20000));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return frm.lvwWatchFLDR().ListItems.Count() == 1 && StatusInFile("WATCHFLDR") == "RUN"; }, 60000));
  frame::SetMessageSink([this](const frame::MessageRow& row) { messages << row.Message; });

  // What the file says whenever the move lets events run.
  QStringList duringMove;
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (frm.bMovingFiles) duringMove << StatusInFile("WATCHFLDR");
  });
  watch.start();
  ClickButton(frm, 8);    // More...
  ClickButton(frm, 107);  // Manage Watch List
  for (int button : {1, 4}) {  // every song to the To list, then Start
    controls::PictureBox& box = frm.picMSButtons(button);
    QTest::mouseClick(&box, Qt::LeftButton, {}, Centre(box));
  }
  ClickButton(frm, 102);  // Yes
  watch.stop();
  ASSERT_TRUE(QFile::exists(music + "sorted/House/The Drivers/Late Roads/07. Night Ride - The Drivers.mp3"));
  ASSERT_FALSE(duringMove.isEmpty());
  EXPECT_EQ(duringMove.filter("PAUSE").size(), duringMove.size()) << duringMove.join(",").toStdString();
  EXPECT_EQ(StatusInFile("WATCHFLDR"), "RUN");
  EXPECT_TRUE(Runs("trawlex-svc"));

  // Songs copied in after the move come through the next scan, within 45
  // seconds: the scanner runs again.
  messages.clear();
  Song("watch/Second.mp3", "notag.mp3");
  Song("watch/Third.mp3", "notag.mp3");
  ASSERT_TRUE(QTest::qWaitFor([&] { return frm.lvwWatchFLDR().ListItems.Count() == 2; }, 90000))
      << messages.join(" | ").toStdString();
  EXPECT_TRUE(messages.contains("New Songs Added to Watch Folder.")) << messages.join(" | ").toStdString();
  EXPECT_EQ(Titles(frm.lvwWatchFLDR()), (QStringList{"Second", "Third"}));
}

}  // namespace
}  // namespace player_test
