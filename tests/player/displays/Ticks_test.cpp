// The order of the steps of each tick, the start-up guard, and a failing
// step: reported once, skipped, the rest of the tick still runs.
#include <QStringList>

#include "DisplayTest.h"
#include "frame/modVariables.h"
#include "player/window/TickGuard.h"

namespace player_test {
namespace {

class TicksTest : public DisplayTest {
 protected:
  QStringList Trace(void (player::frmPlayer::*tick)()) {
    QStringList trace;
    player::ticks::setStepRecorder([&](const char* step) { trace << QString::fromLatin1(step); });
    (Window().*tick)();
    player::ticks::setStepRecorder(nullptr);
    return trace;
  }
};

TEST_F(TicksTest, EachTickRunsItsStepsInOrder) {
  const QString display =
      "AutoBrake1 AutoBrake2 HeldMoveButtons PitchReturn1 PitchReturn2 PlaylistInfo TimeDigits1 CueEditorDigits "
      "LoopEditorDigits TimeDigits2 Title1 Title2 Progress1 CuePreviewProgress Progress2 LoopPreviewProgress";
  EXPECT_EQ(Trace(&player::frmPlayer::TimerScrollTitles_Timer).join(' '), display);

  const QString fast =
      "KeyStatus CheckLoops PitchResetKeys CheckLoops HideCommand1 SearchFocus DelayedCloses DropRelease "
      "CheckLoops MeterResets CheckLoops HoldCueAndJog SetPlaylistFocus CheckLoops DoEvents TickerLayout "
      "AutoDJHandOver CheckLoops EndOfSong1 EndOfSong2 CheckLoops Meter1 DoEvents Meter2 DoEvents HideListScrollBars "
      "AimWheel";
  EXPECT_EQ(Trace(&player::frmPlayer::TimerSpectrum_Timer).join(' '), fast);

  EXPECT_EQ(Trace(&player::frmPlayer::TimerMP3s_Timer).join(' '), "UpdateClock");

  const QString second =
      "Uptime SessionDates LogErrorsReminder HeadphoneBlink AutoDJRefill YesNoCountdown TappedBPM "
      "CompanionStatus TickerColor WatchFolders PlayTracking1 PlayTracking2 TickerIdle CommandModeCountdown";
  EXPECT_EQ(Trace(&player::frmPlayer::TimerOneSecond_Timer).join(' '), second);
}

TEST_F(TicksTest, NothingRunsWhileTheWindowLoads) {
  Window().bStartup = true;
  for (auto tick : {&player::frmPlayer::TimerScrollTitles_Timer, &player::frmPlayer::TimerSpectrum_Timer,
                    &player::frmPlayer::TimerMP3s_Timer, &player::frmPlayer::TimerOneSecond_Timer})
    EXPECT_TRUE(Trace(tick).isEmpty());
  // A tick that ran while the fixture loaded may have drawn the label.
  const QString shown = Window().lblKeyStatus->Caption();
  Window().bF1Pressed = true;
  Window().TimerSpectrum_Timer();
  EXPECT_EQ(Window().lblKeyStatus->Caption(), shown);
}

// A display step that fails is reported the first time only, and the steps
// after it go on moving the displays, tick after tick.
TEST_F(TicksTest, AFailingStepIsReportedOnceAndSkipped) {
  ShowTitle(2, QStringLiteral("Second Song    -    Artist    -    House"));
  const int errorsBefore = modVariables::iErrorCount;
  QStringList after;
  player::ticks::setStepRecorder([&](const char* step) {
    if (QLatin1String(step) == QLatin1String("Title1"))
      throw platform::VbError(platform::vbErrInvalidCall, QStringLiteral("Invalid procedure call"));
    after << QString::fromLatin1(step);
  });
  const double left = Window().picP2TitleScroll(2).Left();
  for (int i = 0; i < 3; ++i) Window().TimerScrollTitles_Timer();
  player::ticks::setStepRecorder(nullptr);
  EXPECT_EQ(modVariables::iErrorCount, errorsBefore + 1);
  EXPECT_EQ(after.count(QStringLiteral("Title2")), 3);
  EXPECT_EQ(after.count(QStringLiteral("LoopPreviewProgress")), 3);
  EXPECT_DOUBLE_EQ(Window().picP2TitleScroll(2).Left(), left - 30);
}

}  // namespace
}  // namespace player_test
