// The jog wheels through their mouse events: angles, steps, song jumps,
// the held-wheel search, the turning picture and the sunk key looks.
#include "player/mixer/FxTest.h"

#include "player/mixer/JogHold.h"
#include "player/mixer/JogPictures.h"

namespace player_test {
namespace {

using JogTest = FxTest;

TEST_F(JogTest, AnglesAroundTheWheel) {
  struct Case {
    double x, y;
    int angle;
  };
  const Case cases[] = {{0, -1800, 0},    {1800, 0, 90},    {0, 1800, 180},   {-1800, 0, 270},
                        {1273, -1273, 45}, {1273, 1273, 135}, {-1273, 1273, 225}, {-1273, -1273, 315},
                        // 359.6 degrees rounds to 360; 0.5 rounds up
                        {-12.566, -1800, 360}, {15.8, -1800, 1}};
  for (const Case& c : cases) EXPECT_EQ(player::mixer::JogAngle(c.x, c.y), c.angle) << c.x << "," << c.y;
  EXPECT_NEAR(player::mixer::RadiansToDegrees(3.14159265358979 / 2), 90, 1e-9);
}

TEST_F(JogTest, OnlyALeftPressOnTheRingGrabsTheWheel) {
  frm->iJogAngle = 123;
  JogPress(1, 180, 1500);  // over the displays
  JogPress(1, 180, 2110);  // beyond the rim
  EXPECT_EQ(frm->iJogDown, 0);
  EXPECT_EQ(frm->iJogAngle, 123);
  QTest::mousePress(&frm->picJog(0), Qt::RightButton, Qt::NoModifier, WheelPoint(1, 180));
  EXPECT_EQ(frm->iJogDown, 0);
  JogMove(1, 90);
  EXPECT_EQ(JogFrame(1), 1);
  JogPress(1, 180, 1620);
  EXPECT_EQ(frm->iJogDown, 1);
  EXPECT_EQ(frm->iJogAngle, 180);
  // A move with the right button, or with both, does nothing.
  JogMove(1, 100, Qt::RightButton);
  JogMove(1, 100, Qt::LeftButton | Qt::RightButton);
  EXPECT_EQ(JogFrame(1), 1);
  JogRelease(1, 100);
  EXPECT_EQ(frm->iJogDown, 0);
}

TEST_F(JogTest, StepsOfFiveDegreesTurnThePicture) {
  struct Case {
    int from, to;
    int frame;      // picture after the move (deck 1 starts at frame 1)
    int reference;  // iJogAngle after it
  };
  const Case cases[] = {
      {180, 176, 1, 180},  // 4 degrees: nothing
      {180, 175, 2, 175},  // 5 degrees clockwise: the next frame
      {180, 185, 4, 185},  // counter-clockwise: the previous one
      {180, 90, 2, 90},    // a quarter turn is still one step
      {357, 2, 1, 2},      // across the bottom: no step
      {3, 358, 1, 358},
      {352, 8, 4, 8},      // across the bottom, 16 degrees counter-clockwise
      {10, 350, 2, 350},   // 20 degrees clockwise across it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString("%1 -> %2").arg(c.from).arg(c.to).toStdString());
    frm->picJog(0).setPicture(frm->imgJog.ListImages(1).Picture);
    JogPress(1, c.from);
    JogMove(1, c.to);
    EXPECT_EQ(JogFrame(1), c.frame);
    EXPECT_EQ(frm->iJogAngle, c.reference);
    JogRelease(1, c.to);
  }
  // The cycle wraps, and deck 2 turns through its own frames.
  frm->picJog(1).setPicture(frm->imgJog.ListImages(8).Picture);
  JogPress(2, 180);
  JogMove(2, 170);
  EXPECT_EQ(JogFrame(2), 5);
  JogMove(2, 180);
  EXPECT_EQ(JogFrame(2), 8);
  JogRelease(2, 180);
}

TEST_F(JogTest, SongJumpsGrowWithSpeed) {
  LoadDeck(1);
  Play(1);
  Engine(1).Render(44100);  // 1 s
  struct Case {
    double gap;
    int turn;  // degrees, negative clockwise
    int jump;
  };
  const Case cases[] = {{1.0, -10, 200}, {0.012, -10, 1000}, {0.005, -10, 2000}, {1.0, 10, -200}, {0.005, 10, -2000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    const int from = c.jump > 0 ? 800 : 2500;
    Engine(1).Stream_SetTime(Stream(1), from);
    JogPress(1, 180);
    clock.Advance(c.gap);
    JogMove(1, 180 + c.turn);
    EXPECT_EQ(Position(1), from + c.jump);
    JogRelease(1, 180 + c.turn);
  }
}

TEST_F(JogTest, HeldWheelSearchesAPausedDeck) {
  LoadDeck(1);
  Engine(1).Stream_SetTime(Stream(1), 1000);
  JogPress(1, 180);
  EXPECT_TRUE(frm->FxP1.bFFPreset);
  EXPECT_FALSE(Paused(1));
  EXPECT_DOUBLE_EQ(frm->FxP1.FFTime, 1000);
  for (int a : {170, 160, 150}) JogMove(1, a);
  EXPECT_DOUBLE_EQ(frm->FxP1.FFTime, 1030);
  EXPECT_DOUBLE_EQ(frm->DeckP1.CuePresetTime, 1030);
  EXPECT_EQ(Position(1), 1030);
  JogMove(1, 160);
  EXPECT_DOUBLE_EQ(frm->FxP1.FFTime, 1020);
  // The snippet: 9 ms past the mark plays on, 10 ms past it goes back.
  Engine(1).Stream_SetTime(Stream(1), 1029);
  player::mixer::HoldCueAndJog(*frm);
  EXPECT_EQ(Position(1), 1029);
  Engine(1).Stream_SetTime(Stream(1), 1030);
  player::mixer::HoldCueAndJog(*frm);
  EXPECT_EQ(Position(1), 1020);
  JogRelease(1, 160);
  EXPECT_FALSE(frm->FxP1.bFFPreset);
  EXPECT_TRUE(Paused(1));
  EXPECT_DOUBLE_EQ(frm->DeckP1.CuePresetTime, 1020);
}

TEST_F(JogTest, SearchStopsAtTheEndsOfTheSong) {
  LoadDeck(1);
  JogPress(1, 180);
  JogMove(1, 190);  // back from 0: stays at 0
  EXPECT_DOUBLE_EQ(frm->FxP1.FFTime, 0);
  JogRelease(1, 190);
  const int length = Engine(1).Stream_GetLengthMs(Stream(1));
  Engine(1).Stream_SetTime(Stream(1), length - 5);
  JogPress(1, 180);
  JogMove(1, 170);
  EXPECT_DOUBLE_EQ(frm->FxP1.FFTime, length);
  JogRelease(1, 170);
}

// A deck switched to its effect view while its wheel is held searches on
// past the release, repeating its snippet; back in its transport view, the
// next release ends the search and pauses the deck there.
TEST_F(JogTest, ASearchRunsOnPastAReleaseInTheEffectView) {
  LoadDeck(1);
  Engine(1).Stream_SetTime(Stream(1), 1000);
  JogPress(1, 180);
  ASSERT_TRUE(frm->FxP1.bFFPreset);
  ChooseEffect(1, 1);  // Flanger
  ASSERT_TRUE(frm->DeckP1.bControlsOff);
  JogRelease(1, 180);
  EXPECT_TRUE(frm->FxP1.bFFPreset);
  EXPECT_FALSE(Paused(1));
  Engine(1).Render(882);  // 20 ms, past the snippet's end
  player::mixer::HoldCueAndJog(*frm);
  EXPECT_EQ(Position(1), 1000);

  ChooseEffect(1, 0);  // Player Controls
  ASSERT_FALSE(frm->DeckP1.bControlsOff);
  JogPress(1, 180);
  JogRelease(1, 180);
  EXPECT_FALSE(frm->FxP1.bFFPreset);
  EXPECT_TRUE(Paused(1));
}

TEST_F(JogTest, CuePresetStepsMoveThePreset) {
  for (int deck : {1, 2}) {
    SCOPED_TRACE(deck);
    LoadDeck(deck);
    Play(deck);
    player::decks::DeckState& s = deck == 1 ? frm->DeckP1 : frm->DeckP2;
    s.bCuePreset = true;
    s.CuePresetTime = 500;
    s.CueTime = 0;
    JogPress(deck, 180);
    JogMove(deck, 190);
    EXPECT_DOUBLE_EQ(s.CuePresetTime, 490);
    EXPECT_EQ(Position(deck), 490);
    // Deck 1's counter-clockwise step also moves its cue time.
    EXPECT_DOUBLE_EQ(s.CueTime, deck == 1 ? 490 : 0);
    JogMove(deck, 180);
    EXPECT_DOUBLE_EQ(s.CuePresetTime, 500);
    JogRelease(deck, 180);
    s.bCuePreset = false;
  }
}

TEST_F(JogTest, EitherDeckInItsEffectViewMakesEveryStepAnEffectStep) {
  LoadDeck(1);
  LoadDeck(2);
  Play(1);
  Play(2);
  ChooseEffect(1, 1);
  const int position = Position(2);
  frm->picJog(1).setPicture(frm->imgJog.ListImages(5).Picture);
  JogPress(2, 180);
  JogMove(2, 170);
  JogRelease(2, 170);
  EXPECT_EQ(Position(2), position);  // no song step on deck 2
  EXPECT_EQ(JogFrame(2), 6);
  EXPECT_EQ(Readout(0), "0%");       // deck 2's effect, which it has none of
  JogPress(1, 180);
  JogMove(1, 170);
  JogRelease(1, 170);
  EXPECT_EQ(Readout(0), "1%");
  EXPECT_EQ(JogFrame(1), 10);
}

TEST_F(JogTest, KeysSinkIntoTheWheel) {
  struct Case {
    controls::Label* zone;
    int deck, before, pressed;
  };
  const Case cases[] = {{&frm->lblPlayer1Stop(3), 1, 3, 21},  {&frm->lblPlayer1Play(10), 1, 1, 18},
                        {&frm->lblPlayer2Play(0), 2, 8, 32},  {&frm->lblPlayer2Stop(9), 2, 5, 25},
                        {&frm->lblPlayer1Stop(0), 1, 11, 11}};  // the effect face has no keys
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pressed);
    frm->picJog(c.deck - 1).setPicture(frm->imgJog.ListImages(c.before).Picture);
    QTest::mousePress(c.zone, Qt::LeftButton);
    EXPECT_EQ(JogFrame(c.deck), c.pressed);
    QTest::mousePress(c.zone, Qt::LeftButton);  // a second press changes nothing
    EXPECT_EQ(JogFrame(c.deck), c.pressed);
    QTest::mouseRelease(c.zone, Qt::LeftButton);
    EXPECT_EQ(JogFrame(c.deck), c.before);
  }
  // Cue held, Play pressed and let go: the wheel keeps the Cue look.
  frm->picJog(0).setPicture(frm->imgJog.ListImages(1).Picture);
  player::mixer::ChangeJogPictureDown(*frm, 1, true);
  player::mixer::ChangeJogPictureDown(*frm, 1, false);
  player::mixer::ChangeJogPictureUp(*frm, 1, false);
  EXPECT_EQ(JogFrame(1), 17);
  player::mixer::ChangeJogPictureUp(*frm, 1, true);
  EXPECT_EQ(JogFrame(1), 1);
  player::mixer::ChangeJogPictureDown(*frm, 3, true);
  EXPECT_EQ(JogFrame(1), 1);
  EXPECT_EQ(JogFrame(2), 5);
}

TEST_F(JogTest, HoldFollowsTheHeadphones) {
  LoadDeck(1);
  frm->DeckP1.bCuePreset = true;
  frm->DeckP1.CuePresetTime = 300;
  Engine(1).Stream_SetTime(Stream(1), 900);
  // The headphones carry deck 1's song: its presets hold the headphone stream.
  const QByteArray image = modVariables::bytP1File;
  modVariables::lngHPStream = Engine(3).Stream_Open(image, sound::FSOUND_LOADMEMORY, 0, int(image.size() - 1));
  modVariables::lngHPChannel = Engine(3).Stream_PlayEx(sound::FSOUND_FREE, modVariables::lngHPStream, 0, true);
  modVariables::bHPOnP1 = true;
  Engine(3).Stream_SetTime(modVariables::lngHPStream, 800);
  player::mixer::HoldCueAndJog(*frm);
  EXPECT_EQ(Engine(3).Stream_GetTime(modVariables::lngHPStream), 300);
  EXPECT_EQ(Position(1), 900);
  modVariables::bHPOnP1 = false;
  frm->DeckP1.bCuePreset = false;
  Engine(3).Stream_Close(modVariables::lngHPStream);
  modVariables::lngHPStream = modVariables::lngHPChannel = 0;
}

}  // namespace
}  // namespace player_test
