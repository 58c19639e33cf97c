// The automatic brakes, tick by tick on the fake clock and the manual
// output, armed through the effect panel as the DJ arms them.
#include "player/mixer/FxTest.h"

#include "frame/ErrorReporter.h"

namespace player_test {
namespace {

using BrakesTest = FxTest;


class ArmedBrakeTest : public BrakesTest {
 protected:
  void Arm(int deck, int ms, const QString& type) {
    LoadDeck(deck);
    if (ms > 0) {
      Play(deck);
      Engine(deck).Render(int(ms * 44.1));
    }
    ChooseEffect(deck, 3);
    ChooseBrake(deck, type);
    ASSERT_EQ(Readout(deck == 1 ? 6 : 7), type);
    armedAt = Position(deck);
    ClickOn(frm->lblFXSettings(deck == 1 ? 6 : 7));
    ASSERT_EQ(TimerPicture(deck == 1 ? 1 : 4), deck == 1 ? 43 : 50);
  }
  int armedAt = 0;
};

TEST_F(ArmedBrakeTest, EchoBrakePausesAfter800msAndReturnsToCueAfterItsWait) {
  clock.SetNow(QDateTime(QDate(2026, 12, 13), QTime(23, 59, 57)));  // the wait spans midnight
  Arm(1, 1000, "Echo Brake");
  EXPECT_TRUE(Events().contains("Activate Player 1 Auto Brake: Echo Brake"));
  for (int index : {4, 5, 6}) EXPECT_FALSE(frm->lblFXSettings(index).Visible());
  int ticks = 0;
  while (!Paused(1) && ticks < 100) {
    Tick();
    ++ticks;
  }
  ASSERT_TRUE(Paused(1));
  const int pausedAt = Position(1);
  EXPECT_GE(pausedAt, armedAt + 800);
  EXPECT_LT(pausedAt, armedAt + 800 + 25);  // within the tick that passed the mark
  EXPECT_EQ(Readout(0), "Wait..");

  // 6 2/3 seconds of wait: the deck stays paused where it stopped.
  const double pause = clock.Monotonic();
  while (clock.Monotonic() - pause < 400.0 / 60 - 0.03) {
    Tick();
    ASSERT_EQ(Readout(0), "Wait..");
    ASSERT_TRUE(frm->DeckP1.bControlsOff);
  }
  Tick();
  Tick();
  EXPECT_TRUE(Paused(1));
  EXPECT_EQ(Position(1), std::lround(frm->DeckP1.CuePresetTime));
  EXPECT_FALSE(frm->DeckP1.bControlsOff);
  EXPECT_TRUE(frm->picSongProg(0).Visible());
  EXPECT_EQ(Readout(0), "0%");
  EXPECT_EQ(Readout(6), "None Sel.");
  EXPECT_FALSE(frm->FxP1.brake.Running());
}

TEST_F(ArmedBrakeTest, EchoBrakeArmedAt200msStillPauses) {
  // The brake's mark is then 0: a mark of 0 is a brake like any other.
  Arm(1, 200, "Echo Brake");
  EXPECT_EQ(frm->FxP1.brake.lngEchoBrakeStart, armedAt - 200);
  for (int i = 0; i < 60 && !Paused(1); ++i) Tick();
  EXPECT_TRUE(Paused(1));
  EXPECT_EQ(Readout(0), "Wait..");
}

TEST_F(ArmedBrakeTest, SkipBrakeRepeatsTheLast700msWhileItFades) {
  Arm(2, 1500, "Skip Brake");
  EXPECT_TRUE(Events().contains("Activate Player 2 Auto Brake: Skip Brake"));
  Tick();
  EXPECT_EQ(Engine(2).GetVolume(Channel(2)), 254);
  EXPECT_EQ(Readout(13), "Vol: 100%");
  int ticks = 1, lowest = Position(2), highest = Position(2);
  while (frm->FxP2.brake.bSkipRunning && ticks < 400) {
    Tick();
    ++ticks;
    if (ticks == 33) {
      EXPECT_EQ(Readout(13), "Vol: 87%");  // 222 of 255
    }
    if (frm->FxP2.brake.bSkipRunning) {
      lowest = std::min(lowest, Position(2));
      highest = std::max(highest, Position(2));
    }
  }
  EXPECT_EQ(ticks, 252);
  EXPECT_GE(lowest, armedAt - 700 - 1);
  EXPECT_LT(highest, armedAt + 25);
  EXPECT_TRUE(Paused(2));
  EXPECT_EQ(Position(2), std::lround(frm->DeckP2.CuePresetTime));
  EXPECT_EQ(Engine(2).GetVolume(Channel(2)), 255);
  EXPECT_EQ(Readout(13), "0%");
  EXPECT_EQ(Readout(7), "None Sel.");
  EXPECT_TRUE(frm->picSongProg(1).Visible());
}

TEST_F(ArmedBrakeTest, SkipBrakeArmedAtTheStartRuns) {
  // Armed on a paused deck at 0: its jump-back mark is 0 and it runs all the same.
  Arm(1, 0, "Skip Brake");
  Tick();
  EXPECT_EQ(Engine(1).GetVolume(Channel(1)), 254);
}

TEST_F(ArmedBrakeTest, SkipBrakeAtALowVolumeEndsOnItsFirstTick) {
  Arm(1, 500, "Skip Brake");
  Engine(1).SetVolume(Channel(1), 4);
  Tick();
  EXPECT_FALSE(frm->FxP1.brake.Running());
  EXPECT_EQ(Engine(1).GetVolume(Channel(1)), 255);
  EXPECT_TRUE(Paused(1));
}

TEST_F(ArmedBrakeTest, StopLoadAndUnloadEndABrake) {
  for (const char* how : {"stop", "load", "unload"}) {
    SCOPED_TRACE(how);
    Arm(1, 500, "Skip Brake");
    if (QString(how) == "stop") {
      player::decks::StopPlayer1(*frm, true);
    } else if (QString(how) == "load") {
      Engine(1).SetPaused(Channel(1), true);
      ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, Song("deck.mp3", "other.mp3"), false));
    } else {
      player::decks::UnloadPlayer(*frm, 1);
    }
    EXPECT_FALSE(frm->FxP1.brake.Running());
    LoadDeck(1);
    const int volume = Engine(1).GetVolume(Channel(1));
    Tick();
    EXPECT_EQ(Engine(1).GetVolume(Channel(1)), volume);
  }
}

TEST_F(ArmedBrakeTest, ArmingRefusedWhileCuedAndOtherTypesOnlyLog) {
  LoadDeck(1);
  modVariables::bHPOnP1 = true;
  player::mixer::ActivateP1AutoBrake(*frm, "Echo Brake");
  modVariables::bHPOnP1 = false;
  EXPECT_FALSE(Events().contains("Activate Player 1 Auto Brake: Echo Brake"));
  EXPECT_FALSE(frm->FxP1.brake.Running());
  player::mixer::ActivateP1AutoBrake(*frm, "echo brake");
  EXPECT_TRUE(Events().contains("Activate Player 1 Auto Brake: echo brake"));
  EXPECT_FALSE(frm->FxP1.brake.Running());
  // "None Sel." arms nothing.
  ChooseEffect(1, 3);
  ClickOn(frm->lblFXSettings(6));
  EXPECT_EQ(TimerPicture(1), 41);
}

// While "Wait.." shows, the DJ may play the deck again; a jog step then
// leaves the read-out alone instead of reading "Wait.." as a number.
TEST_F(ArmedBrakeTest, NoJogStepDuringTheWait) {
  modErrorHandling::sErrorProfile = "LOGANDNOTIFY";  // any report would ask
  Arm(1, 1000, "Echo Brake");
  for (int i = 0; i < 60 && !Paused(1); ++i) Tick();
  Tick();
  ASSERT_EQ(Readout(0), "Wait..");
  Play(1);
  Turn(1, 3);
  EXPECT_EQ(Readout(0), "Wait..");
}

}  // namespace
}  // namespace player_test

namespace player_test {
namespace {

// The DJ may pick the flanger or the echo while a brake runs: the brake
// keeps writing its progress ("Wait..", "Vol: ...") into the current
// read-out, where the peak buttons would read a number. The peak still
// moves; the read-out is the brake's until it ends.
TEST_F(ArmedBrakeTest, PeakButtonsWhileABrakeWritesTheReadout) {
  modErrorHandling::sErrorProfile = "LOGANDNOTIFY";  // any report would ask
  struct Case {
    const char* type;
    int deck;
    const char* shows;
  };
  for (const Case& c : {Case{"Echo Brake", 1, "Wait.."}, Case{"Skip Brake", 2, "Vol: "}}) {
    SCOPED_TRACE(c.type);
    const bool one = c.deck == 1;
    const int current = one ? 0 : 13, peak = one ? 1 : 8, minus = one ? 2 : 9, plus = one ? 3 : 10;
    Arm(c.deck, 1000, c.type);
    for (int i = 0; i < 60 && !Paused(c.deck); ++i) Tick();
    ChooseEffect(c.deck, 1);
    Tick();
    ASSERT_TRUE(Readout(current).startsWith(c.shows)) << Readout(current).toStdString();
    ClickOn(frm->lblFXSettings(minus));
    EXPECT_EQ(Readout(peak), "95%");
    ClickOn(frm->lblFXSettings(plus));
    EXPECT_EQ(Readout(peak), "100%");
    EXPECT_TRUE(Readout(current).startsWith(c.shows));
    one ? player::decks::StopPlayer1(*frm, true) : player::decks::StopPlayer2(*frm, true);
  }
}

}  // namespace
}  // namespace player_test
