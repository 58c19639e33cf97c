/*
 * Checks the conversions the controls rest on: twips to pixels rounded to the nearest pixel, and
 * geometry kept in twips so that small moves add up. It also covers colours stored as numbers with
 * red in the low byte, system colour numbers, and design font names mapped to installed families.
 */
#include "platform/controls/PictureBox.h"
#include "platform/controls/VbColor.h"
#include "platform/controls/VbFont.h"
#include "support/VelmoraTest.h"

#include <QFontInfo>

namespace {

using namespace controls;

class GeometryTest : public testing_support::VelmoraTest {};

TEST_F(GeometryTest, TwipsPlaceTheWidgetAtTheNearestPixelAndReadBackExactly) {
  struct Case {
    double twips;
    int pixels;
  } cases[] = {{0, 0}, {15, 1}, {7, 0}, {8, 1}, {4230, 282}, {4215, 281}, {2790, 186}, {-300, -20}};
  for (const Case& c : cases) {
    EXPECT_EQ(TwipsToPixels(c.twips), c.pixels) << c.twips;
  }
  PictureBox box;
  box.Move(150, 300, 4230, 4215);
  EXPECT_EQ(box.geometry(), QRect(10, 20, 282, 281));
  EXPECT_DOUBLE_EQ(box.Width(), 4230);
}

TEST_F(GeometryTest, SmallStepsAddUpInsteadOfBeingRoundedAway) {
  // A title scroller moves 10 twips a tick: two thirds of a pixel.
  PictureBox box;
  box.Move(0, 0, 300, 330);
  for (int tick = 0; tick < 3; ++tick) box.setLeft(box.Left() - 10);
  EXPECT_DOUBLE_EQ(box.Left(), -30);
  // Each -10 step alone would round to -1 pixel; kept in twips, the three steps make -30 twips,
  // which is exactly -2 pixels.
  EXPECT_EQ(box.x(), -2);
  EXPECT_DOUBLE_EQ(box.Top(), 0);
  EXPECT_DOUBLE_EQ(box.Height(), 330);
}

TEST_F(GeometryTest, ColoursAreStoredNumbersConvertedWhenPainted) {
  struct Case {
    long stored;
    QColor shown;
  } cases[] = {
      {0x0000FF, QColor(255, 0, 0)},          // red lives in the low byte
      {0x00FF00, QColor(0, 255, 0)},
      {0xFF0000, QColor(0, 0, 255)},
      {RGB(255, 255, 192), QColor(255, 255, 192)},
      {0x80000007, QColor(0, 0, 0)},          // menu text
      {0x8000000F, QColor(192, 192, 192)},    // button face
      {0x80000005, QColor(255, 255, 255)},    // window background
      {0x800000FE, QColor(0, 0, 0)},          // no such system colour
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToQColor(c.stored), c.shown) << std::hex << c.stored;
  }
  // The bytes reverse: red 0x12 becomes the low byte, so the number reads 0x563412.
  EXPECT_EQ(FromQColor(QColor(0x12, 0x34, 0x56)), 0x563412);
  EXPECT_EQ(FromQColor(ToQColor(0xC0FFEE)), 0xC0FFEE);
  // A system colour is its index with the high bit set.
  EXPECT_EQ(SystemColor(7), 0x80000007L);

  PictureBox box;
  box.setBackColor(RGB(200, 10, 20));
  EXPECT_EQ(box.BackColor(), RGB(200, 10, 20));
}

TEST_F(GeometryTest, DesignFontsMapToInstalledFamilies) {
  struct Case {
    const char* design;
    const char* installed;
  } cases[] = {{"Trebuchet MS", "DejaVu Sans Condensed"},
               {"Tahoma", "DejaVu Sans"},
               {"Impact", "DejaVu Sans Condensed"},
               {"MS Sans Serif", "Liberation Sans"},
               {"arial", "Liberation Sans"}};
  for (const Case& c : cases) {
    // Lower-case design names map as well, as the last case shows.
    EXPECT_EQ(FontFamilyFor(c.design), c.installed) << c.design;
    // Installed here, so Qt uses that very family.
    EXPECT_EQ(QFontInfo(VbFont(c.design, 12, true)).family(), c.installed) << c.design;
  }
}

}  // namespace
