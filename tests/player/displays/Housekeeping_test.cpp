// The one-second tick's displays and the fast tick's delayed actions.
#include "DisplayTest.h"
#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/Messages.h"
#include "frame/SettingsFiles.h"
#include "frame/startup/StartupVariables.h"
#include "player/decks/DeckVariables.h"
#include "player/autodj/AutoDJNext.h"
#include "player/displays/Indicators.h"

namespace player_test {
namespace {

using namespace modVariables;

class HousekeepingTest : public DisplayTest {};

TEST(UptimeText, LargestUnitThatFits) {
  const struct {
    qint64 u;
    const char* text;
  } cases[] = {{0, "Uptime: 0 sec"},
               {60, "Uptime: 60 sec"},
               {61, "Uptime: 1 min, 1 sec"},
               {3599, "Uptime: 59 min, 59 sec"},
               {3600, "Uptime: 1 h, 0 min, 0 sec"},
               {86399, "Uptime: 23 h, 59 min, 59 sec"},
               {86400, "Uptime: \r\n1 d, 0 h, 0 min, 0 sec"},
               {90061 + 86400 * 9, "Uptime: \r\n10 d, 1 h, 1 min, 1 sec"}};
  for (const auto& c : cases) EXPECT_EQ(player::displays::UptimeText(c.u), QString::fromLatin1(c.text)) << c.u;
}

// The uptime keeps counting through midnight; the session dates move to
// the new day at 08:00, once per two ticks in that hour.
TEST_F(HousekeepingTest, UptimeAndSessionDatesAcrossTheNight) {
  player::frmPlayer& frm = Window();
  clock.SetNow(QDateTime(QDate(2026, 12, 13), QTime(23, 59, 0)));
  frm.sngLoadStartTime = clock.Monotonic();
  clock.Advance(61);
  frm.TimerOneSecond_Timer();
  EXPECT_EQ(frm.lblPlaylistInfo()(16).Caption(), "Uptime: 1 min, 1 sec");
  modErrorHandling::sSessionStamp = QStringLiteral("12-13-2026");
  clock.Advance(8 * 3600 - 1);  // 08:00:00 the next day
  frm.TimerOneSecond_Timer();
  EXPECT_EQ(modErrorHandling::sSessionStamp, modErrorHandling::MakeSessionStamp(QDate(2026, 12, 14)));
  EXPECT_EQ(modErrorHandling::sSessionDate, modErrorHandling::sSessionStamp);
  EXPECT_TRUE(frm.bSessionDatesUpdated);
  EXPECT_EQ(frm.lblPlaylistInfo()(16).Caption(), "Uptime: 8 h, 1 min, 0 sec");
  clock.Advance(1);
  frm.TimerOneSecond_Timer();
  EXPECT_FALSE(frm.bSessionDatesUpdated);
}

// The library manager's status is shown as it stands, markup included as
// text; "..." leaves the line.
TEST_F(HousekeepingTest, CompanionStatusIsPlainText) {
  player::frmPlayer& frm = Window();
  const QString text = QStringLiteral("<b>Scanning</b> <img src=x> 10%");
  modINIMod::WriteINI(QStringLiteral("STATUS"), QStringLiteral("DISPLAY"), text, frame::RefreshStatusFile());
  frm.TimerOneSecond_Timer();
  EXPECT_EQ(frm.lblPlaylistInfo()(17).Caption(), text);
  modINIMod::WriteINI(QStringLiteral("STATUS"), QStringLiteral("DISPLAY"), QStringLiteral("..."), frame::RefreshStatusFile());
  frm.TimerOneSecond_Timer();
  EXPECT_EQ(frm.lblPlaylistInfo()(17).Caption(), text);
}

TEST_F(HousekeepingTest, HeadphoneButtonBlinksWhileItFollowsTheDeck) {
  player::frmPlayer& frm = Window();
  const auto image = [&](int n) { return frm.imgButtons.ListImages(n).Picture; };
  frm.picPLMenu()(153).setPicture(image(214));
  bHPOnP1 = true;
  const int expected[] = {215, 214, 215};
  for (int n : expected) {
    clock.Advance(1);
    frm.TimerOneSecond_Timer();
    EXPECT_EQ(frm.picPLMenu()(153).Picture(), image(n));
  }
  EXPECT_EQ(frm.picPLMenu()(154).Picture(), image(216));
}

TEST_F(HousekeepingTest, WatchFolderCountAndTickerIdle) {
  player::frmPlayer& frm = Window();
  frm.iWatchCounter = 0;
  frm.iWatchCounterMax = 2;
  frm.bNoMessage = true;
  frm.bScrollMessage = false;
  frm.iNoMessageCount = 0;
  std::vector<int> counters;
  for (int i = 0; i < 6; ++i) {
    frm.TimerOneSecond_Timer();
    counters.push_back(frm.iWatchCounter);
  }
  EXPECT_EQ(counters, (std::vector<int>{1, 2, 0, 1, 2, 0}));
  EXPECT_EQ(frm.iNoMessageCount, 6);
}

TEST_F(HousekeepingTest, LogErrorsReminderOncePerMinute) {
  player::frmPlayer& frm = Window();
  modErrorHandling::bErrorTrapping = false;
  frm.sngLogErrorsRemindTime = clock.Monotonic();
  int reminders = 0;
  frame::SetMessageSink([&](const frame::MessageRow& row) { reminders += row.Message == "Log Errors is off!"; });
  for (int s = 0; s < 125; ++s) {
    clock.Advance(1);
    frm.TimerOneSecond_Timer();
  }
  modErrorHandling::bErrorTrapping = true;
  frame::SetMessageSink(nullptr);
  EXPECT_EQ(reminders, 2);
}

TEST_F(HousekeepingTest, KeyStatusAndHiddenButton) {
  player::frmPlayer& frm = Window();
  frm.bF1Pressed = true;
  frm.Command1->show();
  frm.TimerSpectrum_Timer();
  EXPECT_EQ(frm.lblKeyStatus->Caption(), "F1: True\r\nF5: False");
  EXPECT_FALSE(frm.Command1->Visible());
}

// The delayed requests run on the first tick strictly after their delay,
// once; a new request replaces the pending one.
TEST_F(HousekeepingTest, DelayedActionsRunOnceAfterTheirDelay) {
  player::frmPlayer& frm = Window();
  controls::PictureBox& drop = frm.picPLMenu().Load(142, frm.picMain);
  const auto image = [&](int n) { return frm.imgButtons.ListImages(n).Picture; };
  auto dropOn = [&] {
    drop.setPicture(image(115));
    bDropPending = true;
    sngDropTime = clock.Monotonic();
    objDropList = &frm.imgButtons;
    objDropItem = &drop;
    iDropKey = 114;
  };
  dropOn();
  clock.Advance(0.15);
  dropOn();  // a second drop within the delay
  clock.Advance(0.19);
  frm.TimerSpectrum_Timer();
  EXPECT_EQ(drop.Picture(), image(115));
  EXPECT_TRUE(bDropPending);
  clock.Advance(0.02);
  frm.TimerSpectrum_Timer();
  EXPECT_EQ(drop.Picture(), image(114));
  EXPECT_FALSE(bDropPending);

  // The search box after the load: exactly 0.5 s old is not yet due.
  frm.bSearchFocusPending = true;
  frm.bSearchFocus = false;
  frm.sngSearchFocusTime = clock.Monotonic();
  clock.Advance(0.5);
  frm.TimerSpectrum_Timer();
  EXPECT_TRUE(frm.bSearchFocusPending);
  clock.Advance(1.0 / 1024);
  frm.TimerSpectrum_Timer();
  EXPECT_FALSE(frm.bSearchFocusPending);
  // The search box it opens has the focus, its text ready to be typed over.
  EXPECT_TRUE(frm.bSearchFocus);
  EXPECT_EQ(frm.txtSearchBox(0).Visible(), true);

  frm.bCloseSelectPlaylist = true;
  frm.sngCloseSelectPlaylist = clock.Monotonic();
  clock.Advance(0.09);
  frm.TimerSpectrum_Timer();
  EXPECT_TRUE(frm.bCloseSelectPlaylist);
  clock.Advance(0.02);
  frm.TimerSpectrum_Timer();
  EXPECT_FALSE(frm.bCloseSelectPlaylist);
}

// A hand-over fetches the next song more than 2 s later, only while Auto-DJ
// is still on; either way the request is dropped then.
TEST_F(HousekeepingTest, AutoDJRefillRequestIsClearedAfterTwoSeconds) {
  player::frmPlayer& frm = Window();
  bAutoDJNextPending = true;
  sngAutoDJNextTime = clock.Monotonic();
  clock.Advance(2.0);
  frm.TimerOneSecond_Timer();
  EXPECT_TRUE(bAutoDJNextPending);
  clock.Advance(0.5);
  frm.TimerOneSecond_Timer();
  EXPECT_FALSE(bAutoDJNextPending);
}

}  // namespace
}  // namespace player_test
