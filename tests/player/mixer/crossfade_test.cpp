// The crossfader: the mover's table, both halves of the volume law with
// its roundings, the keypad's stepped position, and the drag from end to
// end whose levels are checked on the rendered sound.
#include <cmath>

#include "player/mixer/Crossfade.h"
#include "player/mixer/MixerTest.h"
#include "player/window/Knobs.h"
#include "player/window/PlayerVariables.h"

namespace player_test {
namespace {

class CrossfadeTest : public MixerTest {
 protected:
  void SetUp() override {
    MixerTest::SetUp();
    LoadDeck(1);
    LoadDeck(2);
    modVariables::iP1Fader = modVariables::iP2Fader = 255;
  }
  int Marker() const { return frm->picPLMenu()(124).Picture().Number(); }
};

struct MoveCase {
  float x;
  double knob;
  float percent;
  int deck1, deck2;
};

TEST_F(CrossfadeTest, MoverTable) {
  const MoveCase cases[] = {
      {0, -30, 0, 255, 255},         {1, -29, 0, 255, 255},
      {0.1801718f, 0.1801718 - 30, 0, 255, 255},
      {3, -27, -1, 252, 255},        {9, -21, -4, 245, 255},       {-3, -33, 1, 255, 252},
      {127.5f, 97.5, -50, 127, 255}, {225, 195, -88, 31, 255},     {230, 200, -90, 25, 255},
      {255, 200, -100, 0, 255},      {260, 200, -100, 0, 255},     {-225, -255, 88, 255, 31},
      {-255, -255, 100, 255, 0},     {-300, -255, 100, 255, 0},    {1.3f, 1.3 - 30, -1, 252, 255},
      {-1, -31, 0, 255, 255},
      // Two decimals give exactly -2.5 and 2.5: the whole percent goes away from zero.
      {6.375f, 6.375 - 30, -3, 247, 255}, {-6.375f, -6.375 - 30, 3, 255, 247},
  };
  const int headphones = Engine(3).GetVolume(modVariables::lngHPChannel);
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "X " << c.x);
    CrossfadeTo(c.x);
    EXPECT_NEAR(frm->iCrossfadeX, c.knob, 1e-4);
    EXPECT_FLOAT_EQ(frm->iCrossFadePercent, c.percent);
    if (c.percent == 0) {
      EXPECT_FALSE(std::signbit(frm->iCrossFadePercent));  // never a "-0" percent
    }
    EXPECT_EQ(Volume(1), c.deck1);
    EXPECT_EQ(Volume(2), c.deck2);
    EXPECT_EQ(modVariables::iP1Volume, c.deck1);
    EXPECT_EQ(modVariables::iP2Volume, c.deck2);
    EXPECT_EQ(frm->progPlayerVolumes(0).Value(), c.deck1);
    EXPECT_EQ(frm->progPlayerVolumes(1).Value(), c.deck2);
    EXPECT_EQ(Marker(), c.percent == 0 ? 67 : 68);
  }
  EXPECT_EQ(Engine(3).GetVolume(modVariables::lngHPChannel), headphones);
}

struct LawCase {
  float percent;
  int fader1, fader2;
  int deck1, deck2;
};

TEST_F(CrossfadeTest, BothHalvesOfTheLaw) {
  const LawCase cases[] = {
      {-10, 5, 255, 5, 255},     // 0.5 rounds to 0
      {-30, 5, 255, 3, 255},     // 1.5 rounds to 2
      {-50, 125, 200, 63, 200},  // 62.5 rounds to 62
      {-99, 255, 255, 3, 255},   // 252.45 rounds to 252
      {-40, 0, 100, 0, 100},     {-100, 200, 100, 0, 100},  {-150, 200, 100, 0, 100},
      {10, 255, 5, 255, 5},      {30, 255, 5, 255, 3},      {50, 200, 125, 200, 63},
      {99, 255, 255, 255, 3},    {100, 200, 100, 200, 0},   {150, 200, 100, 200, 0},
      {0, 17, 33, 17, 33},       {-0.0f, 17, 33, 17, 33},
      // Faders outside the engine's range play at its nearer end.
      {0, 300, -20, 255, 0},     {-50, 400, 255, 127, 255},
  };
  for (const LawCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.percent << " " << c.fader1 << " " << c.fader2);
    modVariables::iP1Fader = qint16(c.fader1);
    modVariables::iP2Fader = qint16(c.fader2);
    player::mixer::ChangePlayerVolumes(*frm, c.percent, true);
    EXPECT_EQ(Volume(1), c.deck1);
    EXPECT_EQ(Volume(2), c.deck2);
    EXPECT_EQ(modVariables::iP1Volume, c.deck1);
    EXPECT_EQ(modVariables::iP2Volume, c.deck2);
    EXPECT_FLOAT_EQ(frm->iCrossFadePercent, c.percent);
  }
  // Without storing, the percent stays where the crossfader left it.
  player::mixer::ChangePlayerVolumes(*frm, 25, false);
  EXPECT_FLOAT_EQ(frm->iCrossFadePercent, -50);
}

TEST_F(CrossfadeTest, CrossingTheCentreRestoresTheDeckThatWasLowered) {
  CrossfadeTo(-120);  // deck 2 lowered
  ASSERT_LT(Volume(2), 255);
  CrossfadeTo(120);   // straight past the centre: deck 1 lowered
  EXPECT_EQ(Volume(2), 255);
  EXPECT_EQ(modVariables::iP2Volume, 255);
}

// The keypad steps its own position by 3; held long enough it must stop at
// the end, so the first step back moves the crossfader again.
TEST_F(CrossfadeTest, KeypadStepsStayWithinTheEnds) {
  modVariables::iCrossfade = 0;
  for (int i = 0; i < 200; ++i) player::mixer::CrossfadeStep(*frm, 3);
  EXPECT_EQ(modVariables::iCrossfade, 255);
  EXPECT_FLOAT_EQ(frm->iCrossFadePercent, -100);
  player::mixer::CrossfadeStep(*frm, -3);
  EXPECT_EQ(modVariables::iCrossfade, 252);
  EXPECT_FLOAT_EQ(frm->iCrossFadePercent, -99);
  for (int i = 0; i < 20000; ++i) player::mixer::CrossfadeStep(*frm, -15);
  EXPECT_EQ(modVariables::iCrossfade, -255);
  player::mixer::CrossfadeStep(*frm, 15);
  EXPECT_FLOAT_EQ(frm->iCrossFadePercent, 94);
  player::mixer::CrossfadeCentre(*frm);
  EXPECT_EQ(modVariables::iCrossfade, 0);
  EXPECT_FLOAT_EQ(frm->iCrossFadePercent, 0);
  EXPECT_EQ(Marker(), 67);
}

// RMS of the left channel of one block.
double Level(const std::vector<float>& block) {
  double sum = 0;
  for (size_t i = 0; i < block.size(); i += 2) sum += double(block[i]) * block[i];
  return std::sqrt(sum / (block.size() / 2));
}

// The DJ drags the knob from beyond the left end to beyond the right with
// the mouse: every move sets both decks' volumes by the law, and one mix
// block later each deck's rendered level is its volume's share of full.
TEST_F(CrossfadeTest, DragFromEndToEndFollowsTheLawInTheRenderedSound) {
  constexpr int kBlock = 2048;
  for (int deck : {1, 2}) Engine(deck).SetPaused(Channel(deck), false);
  // Full level of each deck once decoding has caught up.
  double full[3] = {0, 0, 0};
  for (int deck : {1, 2}) {
    for (int tries = 0; tries < 400 && full[deck] < 0.1; ++tries) full[deck] = Level(Engine(deck).Render(kBlock));
    ASSERT_GT(full[deck], 0.1) << "deck " << deck << " never sounded";
    full[deck] = Level(Engine(deck).Render(kBlock));
  }
  controls::PictureBox& box = *frm->picCrossfade;
  const double width = box.width();
  Press(box, {-10, 19});
  int moves = 0;
  for (double px = -10; px <= width + 10; px += 1, ++moves) {
    SCOPED_TRACE(testing::Message() << "pixel " << px);
    Drag(box, {px, 19});
    const double x = box.ScaleLeft() + px * box.ScaleWidth() / width;
    const float percent = player::mixer::CrossfadePercent(x);
    EXPECT_FLOAT_EQ(frm->iCrossFadePercent, percent);
    const int deck1 = percent < 0 ? 255 - int(std::nearbyint(-percent * 0.01 * 255)) : 255;
    const int deck2 = percent > 0 ? 255 - int(std::nearbyint(percent * 0.01 * 255)) : 255;
    EXPECT_EQ(Volume(1), deck1);
    EXPECT_EQ(Volume(2), deck2);
    for (int deck : {1, 2}) {
      // Near the song's end, start it again a block before the move takes
      // effect, so the level glides from the last volume as in play.
      if (Engine(deck).Stream_GetTime(deck == 1 ? modVariables::lngP1Stream : modVariables::lngP2Stream) > 1700) {
        Engine(deck).Stream_SetTime(deck == 1 ? modVariables::lngP1Stream : modVariables::lngP2Stream, 100);
      }
      Engine(deck).Render(kBlock);  // the block in which the level glides
      const double level = Level(Engine(deck).Render(kBlock));
      EXPECT_NEAR(level / full[deck], (deck == 1 ? deck1 : deck2) / 255.0, 0.02) << "deck " << deck;
    }
  }
  Release(box, {width + 10, 19});
  EXPECT_GT(moves, 100);
  EXPECT_FLOAT_EQ(frm->iCrossFadePercent, -100);
  EXPECT_EQ(Volume(1), 0);
  EXPECT_EQ(Volume(2), 255);
}

TEST_F(CrossfadeTest, OnlyTheLeftButtonAloneMovesIt) {
  controls::PictureBox& box = *frm->picCrossfade;
  CrossfadeTo(0);
  Press(box, {2, 19}, Qt::RightButton);
  Release(box, {2, 19}, Qt::RightButton);
  Drag(box, {2, 19}, Qt::NoButton);
  Drag(box, {2, 19}, Qt::LeftButton | Qt::RightButton);
  EXPECT_FLOAT_EQ(frm->iCrossFadePercent, 0);
  EXPECT_EQ(Volume(2), 255);
  // The left edge is -255: deck 2 silent. 55 px in is about the centre.
  Press(box, {0, 19});
  EXPECT_EQ(Volume(2), 0);
  Release(box, {0, 19});
  Press(box, {55, 19});
  EXPECT_NEAR(frm->iCrossFadePercent, 0, 1);
  Release(box, {55, 19});
}

}  // namespace
}  // namespace player_test
