// The X server gone under the player: the power-down of an end signal runs
// with nothing shown and nothing pumped (a pump would hand the program to
// Qt's end), and the program ends with exit status 1.
#include <QDir>

#include "frame/ErrorReporter.h"
#include "frame/startup/frmLoading.h"
#include "platform/Events.h"
#include "platform/LostDisplay.h"
#include "player/lifecycle/LostDisplay.h"
#include "player/window/Pause.h"
#include "player/support/PlayerFixture.h"

namespace player_test {
namespace {

class LostDisplayTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    platform::setDisplayLostCheck([this] { return lost(); });
  }
  void TearDown() override {
    platform::setDisplayLostCheck(nullptr);
    platform::setLostDisplayEnd(nullptr);
    PlayerTest::TearDown();
  }

  // The player's end for a lost display, as the program sets it, for the
  // window `frm` (null: not made yet); then the next pump. The exit status
  // the program ended with, or -1 when it did not end.
  int PumpOnLostDisplay(player::frmPlayer* frm) {
    platform::setLostDisplayEnd([frm] { player::PowerDownOnLostDisplay(frm); });
    try {
      platform::DoEvents();
    } catch (const platform::ProgramEnded& ended) {
      return ended.exitCode;
    }
    return -1;
  }

  std::function<bool()> lost = [] { return true; };
  // A window event waiting to be pumped; a pump runs it.
  QObject receiver;
  bool pumped = false;
  void PostAnEvent() {
    QMetaObject::invokeMethod(&receiver, [this] { pumped = true; }, Qt::QueuedConnection);
  }
};

TEST_F(LostDisplayTest, ThePowerDownSavesEveryListHeadlessAndTheProgramEnds) {
  player::frmPlayer& frm = Load();
  ASSERT_TRUE(frm.isVisible());
  frm.lvwDJPlaylist().ListItems.Add("1").setSubItems(6, "/m/dj.mp3");
  // An error on the way: with no display nobody can be asked about it.
  modErrorHandling::sErrorProfile = QStringLiteral("LOGANDNOTIFY");
  QDir().mkpath(Profile("playlists/requests.vlm"));  // a folder where the file should be
  PostAnEvent();

  EXPECT_EQ(PumpOnLostDisplay(&frm), 1);

  EXPECT_EQ(ProfileFile("playlists/djplaylist.vlm"), "\t\t\t\t\t/m/dj.mp3\r\n");
  EXPECT_EQ(ReadRefresh("REFRESH"), "OFF");
  EXPECT_EQ(ReadRefresh("WATCHFLDR"), "OFF");
  EXPECT_EQ(ReadProfile("PROG SETTINGS", "PLAYLISTVERSION"), "2.0");
  EXPECT_TRUE(ReadFile(modErrorHandling::ErrorLogFile()).contains("SavePlaylist_v2"));
  EXPECT_EQ(dialogs.Asked(), QStringList{"EndProgram"});
  EXPECT_FALSE(pumped);
  // No window was shown or hidden on the display that is gone.
  EXPECT_FALSE(frame::frmLoading::Instance().isVisible());
  EXPECT_TRUE(frm.isVisible());
}

// Before the window's load has ended its lists are half read: saving them
// would lose the rest, and nothing of the DJ's is held that the files lack.
// The parameter: whether the window is made (its load running) or not yet.
class LostDisplayBeforeTheLoadEnds : public LostDisplayTest, public testing::WithParamInterface<bool> {};

TEST_P(LostDisplayBeforeTheLoadEnds, TheProgramEndsWithoutSaving) {
  player::frmPlayer* frm = nullptr;
  if (GetParam()) {
    frm = &Window();
    frm->bStartup = true;
  }
  PostAnEvent();
  EXPECT_EQ(PumpOnLostDisplay(frm), 1);
  EXPECT_FALSE(QFile::exists(Profile("playlists/djplaylist.vlm")));
  EXPECT_EQ(ReadRefresh("WATCHFLDR"), "<missing>");
  EXPECT_FALSE(pumped);
}

INSTANTIATE_TEST_SUITE_P(Window, LostDisplayBeforeTheLoadEnds, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "LoadRunning" : "NotMadeYet");
                         });

// The display goes while the DJ's Power Down runs, once its timers have
// stopped: that power-down goes on without a pump and saves every list.
TEST_F(LostDisplayTest, APowerDownUnderWayWhenTheDisplayGoesSavesEveryListWithoutAPump) {
  player::frmPlayer& frm = Load();
  frm.lvwRequests().ListItems.Add("1").setSubItems(6, "/m/request.mp3");
  lost = [&frm] { return frm.bPoweredDown; };
  platform::setLostDisplayEnd([&frm] { player::PowerDownOnLostDisplay(&frm); });
  // A window event comes during the thank-you pause; the pump after it
  // must leave it.
  player::setPause([this](int) { PostAnEvent(); });

  frm.PowerDownVelmora();

  EXPECT_EQ(ProfileFile("playlists/requests.vlm"), "\t\t\t\t\t/m/request.mp3\r\n");
  EXPECT_EQ(ReadProfile("PROG SETTINGS", "PLAYLISTVERSION"), "2.0");
  EXPECT_FALSE(pumped);
  EXPECT_TRUE(dialogs.Asked().isEmpty()) << dialogs.Asked().join(" | ").toStdString();
  EXPECT_FALSE(frame::frmLoading::Instance().isVisible());
}

}  // namespace
}  // namespace player_test
