// The beat lights: their five pictures, the step, the timers' ticks and the
// alignment of the two decks by a tap.
#include <algorithm>
#include <QTest>

#include "platform/pictures/PictureTable.h"
#include "player/mixer/TempoTest.h"

namespace player_test {
namespace {

using player::mixer::kBeatOff;
using BeatLightsTest = TempoTest;

TEST_F(BeatLightsTest, SevenTapsHalfASecondApartBeatTheLightsEvery500Ms) {
  OnDeck(1);
  Run(1, 0.5, 6);
  EXPECT_EQ(BPMDigits(1), "1200");
  EXPECT_TRUE(frm->DeckP1.bBeatSet);
  EXPECT_EQ(frm->TimerBeatP1.Interval(), 500);
  EXPECT_TRUE(frm->TimerBeatP1.Enabled());
  EXPECT_EQ(frm->TimerBeatP1.EffectiveIntervalMs(), 500);
  EXPECT_EQ(frm->TimerBeatP2.EffectiveIntervalMs(), 0);  // deck 2 has no beat
  std::vector<int> frames;
  for (int beat = 0; beat < 6; ++beat) {
    frm->TimerBeatP1.Tick();
    frames.push_back(Frame(1));
  }
  EXPECT_EQ(frames, (std::vector<int>{19, 20, 21, 22, 19, 20}));
  EXPECT_EQ(Frame(2), kBeatOff);
}

TEST_F(BeatLightsTest, APausedDeckTurnsItsLitLightOffAndStopsTheTimer) {
  OnDeck(1);
  Run(1, 0.5, 6);
  frm->TimerBeatP1.Tick();
  ASSERT_EQ(Frame(1), 19);
  Play(1, false);
  frm->TimerBeatP1.Tick();
  EXPECT_EQ(Frame(1), kBeatOff);
  EXPECT_FALSE(frm->DeckP1.bBeatSet);
  EXPECT_FALSE(frm->TimerBeatP1.Enabled());
  // Playing again, the lights stay dark until the beat is tapped again.
  Play(1);
  frm->TimerBeatP1.Tick();
  EXPECT_EQ(Frame(1), kBeatOff);
}

// Stop Player from the deck's menu: the light at rest, the beat dropped,
// its timer stopped.
TEST_F(BeatLightsTest, AStopTurnsTheLightOffAndStopsItsTimer) {
  OnDeck(1);
  Run(1, 0.5, 6);
  frm->TimerBeatP1.Tick();
  ASSERT_EQ(Frame(1), 19);
  QTest::mouseClick(&frm->lblFXLabel(26), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  ASSERT_EQ(modVariables::lngP1Channel, 0);
  EXPECT_EQ(Frame(1), kBeatOff);
  EXPECT_FALSE(frm->DeckP1.bBeatSet);
  EXPECT_FALSE(frm->TimerBeatP1.Enabled());
}

TEST_F(BeatLightsTest, AnArmedLightWaitsWhilePausedAndStartsWithPlay) {
  OnDeck(1);
  Run(1, 0.5, 6);
  Play(1, false);
  frm->TimerBeatP1.Tick();
  EXPECT_EQ(Frame(1), kBeatOff);
  EXPECT_TRUE(frm->DeckP1.bBeatSet);
  EXPECT_TRUE(frm->TimerBeatP1.Enabled());
  Play(1);
  frm->TimerBeatP1.Tick();
  EXPECT_EQ(Frame(1), 19);
}

TEST_F(BeatLightsTest, ADeckCuedOnTheHeadphonesBeatsByTheHeadphonesChannel) {
  OnDeck(1);
  Run(1, 0.5, 6);
  frm->TimerBeatP1.Tick();
  ASSERT_EQ(Frame(1), 19);
  // The deck's own channel plays, but the headphones carry its song and are silent.
  modVariables::bHPOnP1 = true;
  frm->TimerBeatP1.Tick();
  EXPECT_EQ(Frame(1), kBeatOff);
  modVariables::bHPOnP1 = false;
}

TEST_F(BeatLightsTest, NoTickChangesALightWhileTheWindowLoads) {
  OnDeck(1);
  Run(1, 0.5, 6);
  frm->bStartup = true;
  frm->TimerBeatP1.Tick();
  EXPECT_EQ(Frame(1), kBeatOff);
  frm->bStartup = false;
  frm->TimerBeatP1.Tick();
  EXPECT_EQ(Frame(1), 19);
}

TEST_F(BeatLightsTest, ATapTakesTheOtherDecksStepAndRestartsBothTimers) {
  OnDeck(1);
  OnDeck(2);
  Run(2, 0.5, 6);
  for (int i = 0; i < 3; ++i) frm->TimerBeatP2.Tick();
  ASSERT_EQ(Frame(2), 21);
  Tap(1, 0.5);  // the run goes on: deck 1 gets its BPM and deck 2's step
  EXPECT_EQ(Frame(1), 21);
  EXPECT_EQ(Frame(2), 21);
  frm->TimerBeatP1.Tick();
  frm->TimerBeatP2.Tick();
  EXPECT_EQ(Frame(1), 22);
  EXPECT_EQ(Frame(2), 22);
  // Stepping one deck leaves the other alone.
  frm->TimerBeatP1.Tick();
  EXPECT_EQ(Frame(1), 19);
  EXPECT_EQ(Frame(2), 22);
}

TEST_F(BeatLightsTest, ATapWhileTheDecksBpmIsOutOfRangeTurnsItsLightOff) {
  OnDeck(1);
  for (double bpm : {50.0, 300.0}) {
    frm->DeckP1.iBPM = bpm;
    frm->TimerBeatP1.setInterval(500);
    frm->TimerBeatP1.setEnabled(true);
    player::mixer::ShowBeatFrame(*frm, 1, 20);
    Tap(1, 5);
    EXPECT_EQ(Frame(1), kBeatOff) << bpm;
    EXPECT_EQ(frm->TimerBeatP1.Interval(), 0);
    EXPECT_FALSE(frm->TimerBeatP1.Enabled());
    EXPECT_FALSE(frm->DeckP1.bBeatSet);
  }
}

TEST_F(BeatLightsTest, AClickOnALightDoesNothing) {
  OnDeck(1);
  Run(1, 0.5, 6);
  frm->TimerBeatP1.Tick();
  Click(frm->picBeatLights(0));
  Click(frm->picBeatLights(1));
  EXPECT_EQ(Frame(1), 19);
  EXPECT_EQ(Frame(2), kBeatOff);
  EXPECT_TRUE(frm->DeckP1.bBeatSet);
}

// The five pictures: 47 x 69, the lit row's two lamps yellow, all others
// dark; the left lamps lie whole within the 14 pixels a deck's light shows.
TEST_F(BeatLightsTest, ThePicturesLightOneRowOfTwoLamps) {
  for (int frame = 18; frame <= 22; ++frame) {
    const QImage image = pictures::DrawnPicture(QStringLiteral("imgTimerPics"), frame).toImage();
    ASSERT_EQ(image.size(), QSize(47, 69));
    for (int row = 1; row <= 4; ++row) {
      const int y = static_cast<int>(69 / 4.0 * (row - 0.5));
      for (int x : {7, 40}) {
        const QColor lamp = image.pixelColor(x, y);
        const bool yellow = lamp.red() > 200 && lamp.green() > 150 && lamp.blue() < 140;
        EXPECT_EQ(yellow, frame - 18 == row) << "picture " << frame << " row " << row << " x " << x;
      }
      const QColor plate = image.pixelColor(23, y);
      for (int x : {0, 13}) {
        const QColor edge = image.pixelColor(x, y);
        const int off = std::max({std::abs(edge.red() - plate.red()), std::abs(edge.green() - plate.green()),
                                  std::abs(edge.blue() - plate.blue())});
        EXPECT_LE(off, 3) << "picture " << frame << " row " << row << ": plate at x " << x;
      }
    }
  }
}

}  // namespace
}  // namespace player_test

namespace player_test {
namespace {

// The two lights side by side between the decks' volume bars, touching,
// clear of every other control of the middle panel; with VELMORA_SHOT set
// the window is kept there as a picture, lights lit, for a look by eye.
TEST_F(BeatLightsTest, TheLightsStandTogetherClearOfTheMiddlePanelsControls) {
  const QRect one = frm->picBeatLights(0).geometry();
  const QRect two = frm->picBeatLights(1).geometry();
  EXPECT_EQ(one.right() + 1, two.left());
  EXPECT_EQ(one.top(), two.top());
  EXPECT_EQ(one.height(), 69);
  for (QObject* child : frm->picMainMiddle->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget == &frm->picBeatLights(0) || widget == &frm->picBeatLights(1) || widget->isHidden()) continue;
    EXPECT_FALSE(widget->geometry().intersects(one.united(two))) << widget->metaObject()->className();
  }
  player::mixer::ShowBeatFrame(*frm, 1, 20);
  player::mixer::ShowBeatFrame(*frm, 2, 21);
  frm->resize(1024, 768);
  frm->Form_Resize();
  const QImage shot = frm->grab().toImage();
  if (const QByteArray path = qgetenv("VELMORA_SHOT"); !path.isEmpty()) shot.save(QString::fromUtf8(path));
  // Deck 1's second row glows on the window.
  const QPoint lamp = frm->picBeatLights(0).mapTo(frm, QPoint(7, static_cast<int>(69 / 4.0 * 1.5)));
  const QColor seen = shot.pixelColor(lamp);
  EXPECT_GT(seen.red(), 200);
  EXPECT_LT(seen.blue(), 140);
}

}  // namespace
}  // namespace player_test
