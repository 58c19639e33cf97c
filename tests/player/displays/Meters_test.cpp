// The level meters: idle picture, the fall by the chosen step, the rise
// from the spectrum, and the click that changes the step.
#include "platform/controls/MouseSender.h"

#include "DisplayTest.h"
#include "audio/SoundState.h"
#include "player/displays/Meters.h"

namespace player_test {
namespace {

using namespace modVariables;

class MetersTest : public DisplayTest {
 protected:
  static void Click(QWidget& meter) {
    controls_test::press(meter, {10, 10});
    controls_test::release(meter, {10, 10});
  }
};

TEST_F(MetersTest, AnIdleDeckShowsTheWholeBarOnce) {
  player::frmPlayer& frm = Window();
  frm.TimerSpectrum_Timer();
  EXPECT_EQ(frm.DeckP1.iMeterLevel, 67);
  EXPECT_EQ(frm.DeckP2.iMeterLevel, 67);
  // A paused deck with a song is idle too, and its last sample is forgotten.
  PutSong(1);
  modFMod::Engine().SetPaused(lngP1Channel, true);
  frm.DeckP1.iMeterLevel = 1;
  frm.DeckP1.iMeterLast = 30;
  frm.TimerSpectrum_Timer();
  EXPECT_EQ(frm.DeckP1.iMeterLevel, 67);
  frm.DeckP1.iMeterLast = 30;
  player::displays::ResetPausedMeters(frm);
  EXPECT_EQ(frm.DeckP1.iMeterLast, 0);
  modFMod::Engine().SetPaused(lngP1Channel, false);
  frm.DeckP1.iMeterLast = 30;
  player::displays::ResetPausedMeters(frm);
  EXPECT_EQ(frm.DeckP1.iMeterLast, 30);
}

// The fall per tick: the step as stored, 2 while the stored step is below 1.
TEST_F(MetersTest, APlayingDeckFallsByTheStep) {
  player::frmPlayer& frm = Window();
  PutSong(1);
  const struct {
    int mode, from, to;
  } cases[] = {{1, 60, 59}, {2, 60, 58}, {3, 60, 57}, {3, 1, -2}, {2, 0, 0}, {0, 60, 58}, {-3, 60, 58}};
  for (const auto& c : cases) {
    frm.iMeterMode = c.mode;
    frm.DeckP1.iMeterLevel = c.from;
    frm.DeckP1.iMeterLast = 100;  // no sample counts as rising
    player::displays::DeckMeter(frm, 1);
    EXPECT_EQ(frm.DeckP1.iMeterLevel, c.to) << c.mode << " from " << c.from;
  }
}

TEST_F(MetersTest, RiseTakesRisingSamplesOnly) {
  player::frmPlayer& frm = Window();
  std::array<float, 301> spectrum{};
  spectrum[3] = 0.5f;   // 33.5 -> 34, halves to even
  spectrum[4] = 0.25f;  // 16.75 -> 17
  frm.DeckP1.iMeterLevel = 0;
  frm.DeckP1.iMeterLast = 0;
  frm.CalcSpec1(spectrum.data());
  EXPECT_EQ(frm.DeckP1.iMeterLevel, 34);
  EXPECT_EQ(frm.DeckP1.iMeterLast, 17);
  // Equal samples: after the first none rises.
  spectrum[3] = spectrum[4] = 0.3f;
  frm.DeckP1.iMeterLevel = 0;
  frm.CalcSpec1(spectrum.data());
  frm.DeckP1.iMeterLevel = 0;
  frm.CalcSpec1(spectrum.data());
  EXPECT_EQ(frm.DeckP1.iMeterLevel, 0);
}

TEST_F(MetersTest, TheMeterShowsTheBarUpToItsLevel) {
  player::frmPlayer& frm = Window();
  frm.show();
  auto lit = [&](int deck, int level) {
    player::displays::DrawMeter(frm, deck, level);
    const QImage image = frm.picMeter(deck - 1).Snapshot();
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
      const QColor c = image.pixelColor(image.width() / 2, y);
      if (c.red() > 200 && c.green() > 80) ++rows;
    }
    return rows;
  };
  EXPECT_EQ(lit(1, 0), 0);
  EXPECT_EQ(lit(1, -2), 0);
  const int half = lit(1, 30), full = lit(1, 67);
  EXPECT_GT(half, 10);
  EXPECT_GT(full, half + 10);
  EXPECT_GT(lit(2, 67), 10);
}

// Deck 2's meter looks like deck 1's, pixel for pixel in what matters: at
// level 0 no lit line at all, at a mid level a lit bar whose top stands
// two rows a level above the meter's base and which lies inside the
// meter's frame. Lit means the bar's orange and yellow, not the frame's
// light edge.
TEST_F(MetersTest, DeckTwosMeterLooksLikeDeckOnes) {
  player::frmPlayer& frm = Window();
  frm.show();
  struct Look {
    int litPixels = 0, topRow = -1, litRows = 0, outsideFrame = 0;
  };
  auto look = [&](int deck, int level) {
    player::displays::DrawMeter(frm, deck, level);
    const QImage image = frm.picMeter(deck - 1).Snapshot();
    const QImage mask = frm.picMask(deck - 1).Picture().Pixmap().toImage();
    Look l;
    for (int y = 0; y < image.height(); ++y) {
      bool rowLit = false;
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() < 200 || c.green() < 100 || c.blue() > 100) continue;
        ++l.litPixels;
        rowLit = true;
        if (mask.pixelColor(x, y) != Qt::white) ++l.outsideFrame;
      }
      if (rowLit && l.topRow < 0) l.topRow = y;
      l.litRows += rowLit;
    }
    return l;
  };
  const int base[] = {141, 139};
  for (int deck : {1, 2}) {
    SCOPED_TRACE(deck);
    EXPECT_EQ(look(deck, 0).litPixels, 0) << "dark at level 0";
    const Look mid = look(deck, 30);
    EXPECT_GE(mid.topRow, base[deck - 1] - 60);
    EXPECT_LE(mid.topRow, base[deck - 1] - 60 + 1);  // a lit line every two rows
    EXPECT_EQ(mid.outsideFrame, 0);
    EXPECT_GT(mid.litRows, 20);
  }
  const Look one = look(1, 30), two = look(2, 30);
  EXPECT_NEAR(two.litRows, one.litRows, 2);
  EXPECT_NEAR(two.litPixels, one.litPixels, one.litPixels / 10);
}

// A click on either meter steps the fall 1, 2, 3, 1; a step from an edited
// file (0 or below) stays, and power-down writes back what was read.
TEST_F(MetersTest, ClickCyclesTheFallStep) {
  player::frmPlayer& frm = Window();
  frm.show();
  frm.iMeterMode = 1;
  const int expected[] = {2, 3, 1, 2};
  for (int i = 0; i < 4; ++i) {
    Click(frm.picMeter(i % 2));
    EXPECT_EQ(frm.iMeterMode, expected[i]);
  }
  frm.iMeterMode = 0;
  Click(frm.picMeter(0));
  EXPECT_EQ(frm.iMeterMode, 0);
}

}  // namespace
}  // namespace player_test
