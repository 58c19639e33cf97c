// The question box as the DJ meets it: Power Down asked with the Shutdown
// button and answered with Yes or No on the real buttons, the countdown of
// the one-second tick, the PC shut-down with its own countdown on the
// loading window (the power-off faked), and the answers to words that ask
// nothing.
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>

#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "frame/modVariables.h"
#include "frame/shutdown/modReboot.h"
#include "frame/startup/StartupVariables.h"
#include "frame/startup/frmLoading.h"
#include "platform/EndSignals.h"
#include "platform/Timer.h"
#include "player/lifecycle/EndSignal.h"
#include "player/panels/PanelSupport.h"
#include "player/settings/ConfigDialog.h"
#include "player/settings/frmConfig.h"
#include "player/support/PlayerFixture.h"
#include "player/window/PlayerVariables.h"

namespace player_test {
namespace {

class QuestionTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    modReboot::setPowerOff([this] {
      ++powerOffs;
      return powerOffWorks;
    });
  }
  void TearDown() override {
    modReboot::setPowerOff(nullptr);
    frame::frmLoading::Unload();
    PlayerTest::TearDown();
  }

  player::frmPlayer& frm() { return Window(); }
  bool BoxShown() { return frm().picPLMenu()(101).Visible(); }
  QString Countdown() { return frm().lblPlaylistInfo()(13).Caption(); }
  QString Action() { return frm().lblPlaylistInfo()(12).Caption(); }
  // One tick as the timer gives it: the countdowns let events run, and a
  // tick of the real timer that comes due meanwhile must not run inside it.
  void Tick() { frm().TimerOneSecond.Tick(); }
  QString ShutdownSetting() {
    return modINIMod::ReadINI(QStringLiteral("PROG SETTINGS"), QStringLiteral("SHUTDOWNPC"), QStringLiteral("<missing>"),
                              frame::GlobalSettingsFile());
  }
  // Clicks a box button whose answer ends the program; whether it did.
  bool EndsProgram(int Index) {
    try {
      ClickButton(frm(), Index);
    } catch (const platform::ProgramEnded&) {
      return true;
    }
    return false;
  }
  // Clicks the box button `Index` whose answer powers down and then waits
  // for the program's end: `during` runs inside that wait, given the wait's
  // one-second timer; then the loading window's Cancel ends the program.
  // Whether the answer waited, and the program ended there.
  bool WaitsForTheEnd(int Index, const std::function<void(platform::Timer& second)>& during) {
    bool waited = false;
    QTimer inTheWait;
    QObject::connect(&inTheWait, &QTimer::timeout, [&] {
      auto* second = frm().findChild<platform::Timer*>(QStringLiteral("TimerShutDown"));
      if (!second) return;
      inTheWait.stop();
      waited = true;
      during(*second);
      frame::frmLoading::Instance().cmdCancelShutdown_Click();
    });
    inTheWait.start(0);
    return EndsProgram(Index) && waited;
  }
  QString LoadStatus() { return frame::frmLoading::Instance().lblLoadStatus->Caption(); }

  int powerOffs = 0;
  bool powerOffWorks = true;
};

TEST_F(QuestionTest, PowerDownAsksAndAnUnansweredQuestionClosesOnTheFifthTick) {
  Load();
  ClickButton(frm(), 6);
  ASSERT_TRUE(BoxShown());
  EXPECT_EQ(frm().lblPlaylistInfo()(11).Caption(), "\r\nAre you sure you want to Power Down?");
  EXPECT_EQ(Action(), "shutdown");
  EXPECT_TRUE(frm().picPLMenu()(102).Visible());
  EXPECT_TRUE(frm().picPLMenu()(103).Visible());
  EXPECT_FALSE(frm().picPLMenu()(104).Visible());
  EXPECT_TRUE(frm().chkShutdownPC->isVisible());
  // "Shutdown PC?" is read whole: its text fits and Yes does not cover it.
  EXPECT_LE(frm().chkShutdownPC->sizeHint().width(), frm().chkShutdownPC->width());
  EXPECT_LT(frm().chkShutdownPC->geometry().right(), frm().picPLMenu()(102).geometry().left());
  EXPECT_TRUE(frm().picPLMenu()(10).Visible());
  QStringList seen;
  for (int tick = 0; tick < 4; ++tick) {
    Tick();
    seen << Countdown();
  }
  EXPECT_EQ(seen, QStringList({"No in 4", "No in 3", "No in 2", "No in 1"}));
  EXPECT_TRUE(BoxShown());
  Tick();
  EXPECT_FALSE(BoxShown());
  EXPECT_FALSE(frm().picPLMenu()(10).Visible());
  EXPECT_FALSE(frm().chkShutdownPC->isVisible());
  EXPECT_EQ(Action(), "none");
  EXPECT_EQ(Countdown(), "No in 5");
  EXPECT_EQ(frm().lblPlaylistInfo()(11).Caption(), "question");
  EXPECT_FALSE(frm().bPoweredDown);
  // A second press shows the question again; a third closes it unanswered.
  ClickButton(frm(), 6);
  EXPECT_TRUE(BoxShown());
  ClickButton(frm(), 6);
  EXPECT_FALSE(BoxShown());
  EXPECT_FALSE(frm().bPoweredDown);
}

TEST_F(QuestionTest, ANoticeCountsWithOkAndOkAndNoCloseAtOnce) {
  Load();
  for (int button : {103, 104}) {
    frm().lblPlaylistInfo()(12).setCaption("ok");
    frm().lblPlaylistInfo()(13).setCaption("Ok in 5");
    frm().picPLMenu()(101).show();
    Tick();
    EXPECT_EQ(Countdown(), "Ok in 4");
    ClickButton(frm(), button);
    EXPECT_FALSE(BoxShown()) << button;
    EXPECT_EQ(Action(), "none");
  }
}

// Yes was never meant for a notice or an idle box: it answers No.
TEST_F(QuestionTest, YesToAWordThatAsksNothingAnswersNo) {
  Load();
  for (const char* word : {"ok", "none", "Shutdown"}) {
    frm().lblPlaylistInfo()(12).setCaption(word);
    frm().picPLMenu()(101).show();
    ClickButton(frm(), 102);
    EXPECT_FALSE(BoxShown()) << word;
    EXPECT_EQ(Action(), "none") << word;
    EXPECT_FALSE(frm().bPoweredDown) << word;
  }
}

TEST_F(QuestionTest, PowerDownYesWithoutShutdownSavesWritesTheErrorLogAndEnds) {
  Load();
  frm().lvwDJPlaylist().ListItems.Add("1").setSubItems(6, "/m/dj.mp3");
  frm().lvwNotes().ListItems.Add("1").setSubItems(1, "Buy strings");
  modVariables::sErrorText = QStringLiteral("\r\nERROR NUM: 5, DESCRIPTION=test entry");
  ClickButton(frm(), 6);
  EXPECT_TRUE(EndsProgram(102));
  EXPECT_TRUE(frm().bPoweredDown);
  EXPECT_EQ(ProfileFile("playlists/djplaylist.vlm"), "\t\t\t\t\t/m/dj.mp3\r\n");
  EXPECT_TRUE(ProfileFile("config/options/notes.lst").contains("Buy strings"));
  EXPECT_EQ(ShutdownSetting(), "False");
  EXPECT_EQ(powerOffs, 0);
  EXPECT_TRUE(QString::fromUtf8(ReadFile(modErrorHandling::ErrorLogFile())).contains("test entry"));
  EXPECT_TRUE(dialogs.Asked().contains("EndProgram"));
}

// The answer never goes back to its caller (that may be a tick whose pump
// took the click): the countdown runs in its wait.
TEST_F(QuestionTest, PowerDownYesWithShutdownCountsFiveSecondsThenPowersOff) {
  Load();
  ClickButton(frm(), 6);
  frm().chkShutdownPC->setValue(controls::vbChecked);
  EXPECT_TRUE(WaitsForTheEnd(102, [&](platform::Timer& second) {
    EXPECT_TRUE(frm().bPoweredDown);
    EXPECT_EQ(ShutdownSetting(), "True");
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(LoadStatus(), "Shutting Down your PC in 5 seconds...");
    EXPECT_TRUE(frame::frmLoading::Instance().cmdCancelShutdown->isVisibleTo(&frame::frmLoading::Instance()));
    EXPECT_TRUE(second.IsCounting());
    EXPECT_EQ(second.Interval(), 1000);
    QStringList seen;
    for (int n = 1; n <= 5; ++n) {
      clock.Advance(1.0);
      second.Tick();
      seen << LoadStatus();
      EXPECT_EQ(powerOffs, 0) << n;
    }
    EXPECT_EQ(seen.first(), "Shutting Down your PC in 4 seconds...");
    EXPECT_EQ(seen.last(), "Shutting Down your PC in 0 seconds...");
    clock.Advance(0.1);
    second.Tick();
    EXPECT_EQ(powerOffs, 1);
    EXPECT_EQ(LoadStatus(), "Your PC is now shutting down...");
    EXPECT_FALSE(frame::frmLoading::Instance().cmdCancelShutdown->isVisibleTo(&frame::frmLoading::Instance()));
    clock.Advance(5);
    second.Tick();
    EXPECT_EQ(powerOffs, 1);  // asked once
  }));
}

// A refused power-off used to leave "Your PC is now shutting down..." with
// the cancel button gone: no way left to end the program.
TEST_F(QuestionTest, ARefusedPowerOffIsReportedAndTheCancelButtonComesBack) {
  Load();
  powerOffWorks = false;
  ClickButton(frm(), 6);
  frm().chkShutdownPC->setValue(controls::vbChecked);
  // The Cancel that ends the wait is the one that came back.
  EXPECT_TRUE(WaitsForTheEnd(102, [&](platform::Timer& second) {
    clock.Advance(5.5);
    second.Tick();
    EXPECT_EQ(powerOffs, 1);
    frame::frmLoading& loading = frame::frmLoading::Instance();
    EXPECT_NE(LoadStatus(), "Your PC is now shutting down...");
    EXPECT_TRUE(loading.cmdCancelShutdown->isVisibleTo(&loading));
    EXPECT_TRUE(loading.cmdCancelShutdown->isEnabled());
  }));
}

// The power-off asked, the computer sends its end signal: with the lists
// written the program ends at once (ignored, it held the shut-down up
// until the program was killed).
TEST_F(QuestionTest, AnEndSignalInTheWaitForThePCsShutDownEndsTheProgram) {
  Load();
  platform::EndSignals endSignals([this] { player::OnEndSignal(frm()); });
  ClickButton(frm(), 6);
  frm().chkShutdownPC->setValue(controls::vbChecked);
  bool signalled = false, cancelled = false;
  int turnsSince = 0;
  QTimer inTheWait;
  QObject::connect(&inTheWait, &QTimer::timeout, [&] {
    auto* second = frm().findChild<platform::Timer*>(QStringLiteral("TimerShutDown"));
    if (!second) return;
    if (!signalled) {
      clock.Advance(5.5);
      second->Tick();
      ASSERT_EQ(powerOffs, 1);
      signalled = ::raise(SIGTERM) == 0;
    } else if (++turnsSince == 200) {
      // The signal was left unanswered: the test ends the wait itself.
      inTheWait.stop();
      cancelled = true;
      frame::frmLoading::Instance().cmdCancelShutdown_Click();
    }
  });
  inTheWait.start(1);
  EXPECT_TRUE(EndsProgram(102));
  EXPECT_TRUE(signalled);
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(dialogs.Asked().count("EndProgram"), 1);
}

// As the desktop's shell the answer shuts down at once, then waits for the
// computer's end; the session's error log used to be lost on this path.
TEST_F(QuestionTest, AsTheShellYesShutsDownAtOnceAndStillWritesTheErrorLog) {
  Load();
  modVariables::bBootShell = true;
  WriteFile(frame::GlobalSettingsFile(), "[PROG SETTINGS]\r\nSHUTDOWNPC=Keep\r\n");
  modVariables::sErrorText = QStringLiteral("\r\nERROR NUM: 7, DESCRIPTION=shell entry");
  ClickButton(frm(), 6);
  EXPECT_TRUE(WaitsForTheEnd(102, [&](platform::Timer&) {
    EXPECT_EQ(powerOffs, 1);
    EXPECT_FALSE(modVariables::bShutdownPending);
    EXPECT_EQ(ShutdownSetting(), "Keep");
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(QString::fromUtf8(ReadFile(modErrorHandling::ErrorLogFile())).contains("shell entry"));
  }));
}

// The answer lets window events run while it powers down; a second Yes in
// that time must not start it again.
TEST_F(QuestionTest, ASecondYesWhileTheFirstWorksIsIgnored) {
  Load();
  modVariables::bBootShell = true;  // each answer that runs asks the power-off once
  ClickButton(frm(), 6);
  bool disabledMeanwhile = false;
  QTimer::singleShot(0, &frm(), [&] {
    disabledMeanwhile = !frm().picPLMenu()(102).isEnabled();
    frm().picPLMenu_Click(102);  // the click the dispatcher would pass on
  });
  EXPECT_TRUE(WaitsForTheEnd(102, [](platform::Timer&) {}));
  EXPECT_TRUE(disabledMeanwhile);
  EXPECT_EQ(powerOffs, 1);
  for (int i : {102, 103, 104}) EXPECT_TRUE(frm().picPLMenu()(i).isEnabled()) << i;
}

// On a loaded machine the DJ's next click can be queued behind Yes. The
// power-down's pumps must not run it: Config Options, run there, opened its
// window inside the power-down, which then waited for the DJ with the
// lists unwritten (seen with a click queued behind Yes under load).
TEST_F(QuestionTest, AClickQueuedBehindYesDoesNotRunInThePowerDown) {
  Load();
  ClickButton(frm(), 6);
  // A settings window that opens anyway is closed, so that the test ends.
  bool opened = false;
  QTimer closer;
  closer.setInterval(0);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    player::settings::frmConfig* cfg = player::settings::OpenConfigWindow();
    if (!cfg || !cfg->isVisible()) return;
    opened = true;
    QTest::mouseClick(&cfg->cmdClose, Qt::LeftButton, {}, Centre(cfg->cmdClose));
  });
  closer.start();
  controls::PictureBox& config = Reachable(frm(), 9);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
    QCoreApplication::postEvent(&config, new QMouseEvent(type, Centre(config), config.mapToGlobal(Centre(config)),
                                                         Qt::LeftButton,
                                                         type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                         Qt::NoModifier));
  EXPECT_TRUE(EndsProgram(102));
  EXPECT_FALSE(opened);
  EXPECT_FALSE(Events().contains("PL Code:9"));
}

TEST_F(QuestionTest, YesToMovingFilesClosesTheBoxAndKeepsItsLabels) {
  Load();
  frm().lblPlaylistInfo()(12).setCaption("movefiles");
  frm().lblPlaylistInfo()(13).setCaption("No in 3");
  frm().picPLMenu()(101).show();
  ClickButton(frm(), 102);
  EXPECT_FALSE(BoxShown());
  EXPECT_EQ(Action(), "movefiles");
  EXPECT_EQ(Countdown(), "No in 3");
}

// The More menu's two library entries close the menu (the refresh and the
// move list they start come with the library and the organiser).
TEST_F(QuestionTest, RefreshSongsAndManageWatchListCloseTheMoreMenu) {
  Load();
  for (int entry : {106, 107}) {
    ClickButton(frm(), 8);
    ASSERT_TRUE(frm().picPLMenu()(105).Visible()) << entry;
    ClickButton(frm(), entry);
    EXPECT_FALSE(frm().picPLMenu()(105).Visible()) << entry;
  }
}

}  // namespace
}  // namespace player_test
