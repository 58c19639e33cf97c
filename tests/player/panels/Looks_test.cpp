// The looks of the panel buttons under the mouse: every button of the look
// table shows its pressed image while held and its released image after,
// the state buttons the pair of their value, which the look never changes.
#include "player/panels/ButtonStates.h"
#include "player/panels/PanelLooks.h"
#include "player/panels/PanelSupport.h"
#include "player/support/PlayerFixture.h"
#include "player/window/PlayerVariables.h"

namespace player_test {
namespace {

using namespace player::panels;

class LooksTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // Presses run the buttons' commands on release; none may ask a question.
    Load();
  }
};

// Every button with a look, written out from the design's look table (not
// read from the window's own table, which is what is checked): its image
// list, its released and pressed images (the state buttons in their first
// value, the Auto-DJ button with Auto-DJ off) and their size in pixels.
struct DesignLook {
  int Index;
  ImageList List;
  int released, pressed;
  QSize size;
};
constexpr ImageList B = ImageList::Buttons, T = ImageList::TimerPics;
const DesignLook kDesignLooks[] = {
    {1, B, 15, 16, {66, 38}}, {2, B, 13, 14, {66, 38}}, {4, B, 9, 10, {66, 38}},
    {5, B, 11, 12, {66, 38}}, {6, B, 1, 2, {66, 38}}, {7, B, 3, 4, {66, 38}},
    {8, B, 7, 8, {66, 38}}, {9, B, 5, 6, {66, 38}}, {12, B, 25, 26, {66, 38}},
    {13, B, 23, 24, {66, 38}}, {16, B, 136, 137, {180, 38}}, {17, B, 134, 135, {180, 38}},
    {18, B, 132, 133, {180, 38}}, {19, B, 130, 131, {180, 38}}, {20, B, 128, 129, {180, 38}},
    {23, B, 138, 139, {180, 30}}, {24, B, 140, 141, {180, 30}}, {25, B, 142, 143, {180, 30}},
    {26, B, 144, 145, {180, 30}}, {27, B, 146, 147, {180, 30}}, {28, B, 148, 149, {180, 30}},
    {29, B, 150, 151, {180, 30}}, {30, B, 152, 153, {180, 30}}, {31, B, 154, 155, {180, 30}},
    {32, B, 156, 157, {180, 30}}, {33, B, 158, 159, {180, 30}}, {35, B, 75, 76, {180, 38}},
    {40, B, 73, 74, {180, 38}}, {41, B, 71, 72, {180, 38}}, {42, B, 69, 70, {180, 38}},
    {43, B, 67, 68, {180, 38}}, {44, B, 65, 66, {180, 38}}, {45, B, 63, 64, {180, 38}},
    {48, B, 23, 24, {66, 38}}, {49, B, 25, 26, {66, 38}}, {51, B, 124, 125, {66, 38}},
    {53, B, 104, 105, {66, 38}}, {54, B, 112, 113, {66, 38}}, {55, B, 110, 111, {66, 38}},
    {56, B, 11, 12, {66, 38}}, {57, B, 100, 101, {66, 38}}, {58, B, 102, 103, {66, 38}},
    {60, B, 108, 109, {139, 49}}, {62, B, 92, 93, {66, 38}}, {63, B, 94, 95, {66, 38}},
    {79, B, 100, 101, {66, 38}}, {81, B, 94, 95, {66, 38}}, {82, B, 11, 12, {66, 38}},
    {83, B, 102, 103, {66, 38}}, {84, B, 92, 93, {66, 38}}, {85, B, 98, 99, {36, 38}},
    {86, B, 96, 97, {36, 38}}, {87, B, 84, 85, {100, 38}}, {88, B, 90, 91, {36, 38}},
    {89, B, 88, 89, {36, 38}}, {90, B, 80, 81, {222, 62}}, {91, B, 82, 83, {222, 62}},
    {93, B, 122, 123, {87, 34}}, {94, B, 205, 206, {27, 23}}, {95, B, 207, 208, {27, 23}},
    {96, B, 203, 204, {27, 23}}, {97, B, 205, 206, {27, 23}}, {98, B, 207, 208, {27, 23}},
    {99, B, 203, 204, {27, 23}}, {102, B, 17, 18, {66, 38}}, {103, B, 19, 20, {66, 38}},
    {104, B, 21, 22, {66, 38}}, {106, B, 49, 50, {180, 30}}, {107, B, 51, 52, {180, 30}},
    {109, B, 55, 56, {180, 30}}, {110, B, 57, 58, {180, 30}}, {112, B, 11, 12, {66, 38}},
    {113, B, 21, 22, {66, 38}}, {114, B, 53, 54, {180, 30}}, {116, B, 59, 60, {180, 30}},
    {117, B, 25, 26, {66, 38}}, {118, B, 23, 24, {66, 38}}, {120, B, 21, 22, {66, 38}},
    {121, B, 11, 12, {66, 38}}, {122, T, 65, 66, {61, 35}}, {123, T, 65, 66, {61, 35}},
    {124, B, 201, 202, {10, 8}}, {125, T, 69, 70, {107, 26}}, {128, B, 47, 48, {180, 30}},
    {130, B, 11, 12, {66, 38}}, {131, B, 40, 41, {66, 38}}, {132, B, 34, 35, {66, 38}},
    {133, B, 36, 37, {66, 38}}, {134, B, 38, 39, {66, 38}}, {136, B, 42, 43, {180, 30}},
    {137, B, 61, 62, {180, 30}}, {142, B, 114, 115, {150, 63}}, {143, B, 116, 117, {151, 62}},
    {144, B, 118, 119, {63, 59}}, {145, B, 120, 121, {63, 59}}, {146, B, 162, 163, {83, 78}},
    {147, B, 160, 161, {83, 78}}, {150, B, 209, 210, {32, 25}}, {151, B, 21, 22, {66, 38}},
    {152, B, 209, 210, {32, 25}}, {156, B, 219, 220, {66, 38}}, {159, B, 221, 222, {95, 26}},
    {162, B, 225, 226, {97, 38}},
};

TEST_F(LooksTest, EveryButtonShowsTheImagesOfTheDesignWhenReleasedAndWhenHeld) {
  player::frmPlayer& frm = Window();
  std::vector<int> designed, built;
  for (const DesignLook& look : kDesignLooks) designed.push_back(look.Index);
  for (const Look& look : LookTable()) built.push_back(look.Index);
  EXPECT_EQ(built, designed) << "the buttons that have a look";
  const auto image = [](ImageList list, int number) {
    return QString(list == B ? "imgButtons" : "imgTimerPics") + ":" + QString::number(number);
  };
  for (const DesignLook& look : kDesignLooks) {
    SCOPED_TRACE(look.Index);
    ASSERT_TRUE(frm.picPLMenu().Exists(look.Index));
    // The crossfader mark shows its centred face until its first press.
    if (look.Index != 124) {
      EXPECT_EQ(Shows(frm, look.Index), image(look.List, look.released)) << "at rest";
    }
    EXPECT_EQ(frm.picPLMenu()(look.Index).Picture().Size(), look.size);
    Press(frm, look.Index);
    EXPECT_EQ(Shows(frm, look.Index), image(look.List, look.pressed)) << "held";
    EXPECT_EQ(frm.picPLMenu()(look.Index).Picture().Size(), look.size) << "held";
    // Released away from the button: the released image, and no command.
    controls::PictureBox& box = frm.picPLMenu()(look.Index);
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(Shows(frm, look.Index), image(look.List, look.released)) << "released";
  }
}

TEST_F(LooksTest, ThePressedImageComesWithAnyMouseButtonAndSharedPairsChangeOneButton) {
  player::frmPlayer& frm = Window();
  Press(frm, 4, Qt::RightButton);
  EXPECT_EQ(Shows(frm, 4), "imgButtons:10");
  Release(frm, 4, Qt::RightButton);
  EXPECT_EQ(Shows(frm, 4), "imgButtons:9");

  Press(frm, 56);
  EXPECT_EQ(Shows(frm, 56), "imgButtons:12");
  EXPECT_EQ(Shows(frm, 5), "imgButtons:11");
  Release(frm, 56);
}

// Pressed, the mark shows the button's pressed look; its click centres
// the crossfader, and the centred crossfader shows the yellow mark again.
TEST_F(LooksTest, TheCrossfaderMarkShowsItsPressedLookThenTheCentredFace) {
  player::frmPlayer& frm = Window();
  EXPECT_EQ(Shows(frm, 124), "imgTimerPics:67");
  Press(frm, 124);
  EXPECT_EQ(Shows(frm, 124), "imgButtons:202");
  Release(frm, 124);
  EXPECT_EQ(Shows(frm, 124), "imgTimerPics:67");
}

TEST_F(LooksTest, TheAutoDJButtonsReleasedFaceFollowsAutoDJ) {
  player::frmPlayer& frm = Window();
  modVariables::bAutoDJ = true;
  Press(frm, 125);
  EXPECT_EQ(Shows(frm, 125), "imgTimerPics:70");
  Release(frm, 125);
  EXPECT_EQ(Shows(frm, 125), "imgButtons:27");
  modVariables::bAutoDJ = false;
  ClickButton(frm, 125);
  EXPECT_EQ(Shows(frm, 125), "imgTimerPics:69");
}

TEST_F(LooksTest, TheSecondPressOfADoubleClickShowsNoPressedImage) {
  player::frmPlayer& frm = Window();
  controls::PictureBox& more = Reachable(frm, 8);
  QTest::mouseDClick(&more, Qt::LeftButton, {}, Centre(more));
  EXPECT_EQ(Shows(frm, 8), "imgButtons:7");
}

// The six state buttons, each in both values.
struct StateCase {
  int Index;
  int value;
  int released;
};

class StateLooksTest : public LooksTest, public testing::WithParamInterface<StateCase> {};

TEST_P(StateLooksTest, APressShowsThePairOfTheValueAndLeavesTheValue) {
  const StateCase& c = GetParam();
  player::frmPlayer& frm = Window();
  ShowButtonValue(frm, c.Index, c.value);
  EXPECT_EQ(Shows(frm, c.Index), "imgButtons:" + QString::number(c.released));
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    Press(frm, c.Index, button);
    EXPECT_EQ(Shows(frm, c.Index), "imgButtons:" + QString::number(c.released + 1));
    EXPECT_EQ(ButtonValue(frm, c.Index), c.value) << "the pressed look is no value";
    QTest::mouseRelease(&frm.picPLMenu()(c.Index), button, {}, QPoint(-5, -5));
    EXPECT_EQ(Shows(frm, c.Index), "imgButtons:" + QString::number(c.released));
  }
  // A lost release leaves the pressed image; the value stays and the next
  // press and release put the released image back.
  Press(frm, c.Index);
  EXPECT_EQ(ButtonValue(frm, c.Index), c.value);
  Press(frm, c.Index);
  EXPECT_EQ(Shows(frm, c.Index), "imgButtons:" + QString::number(c.released + 1));
  QTest::mouseRelease(&frm.picPLMenu()(c.Index), Qt::LeftButton, {}, QPoint(-5, -5));
  EXPECT_EQ(Shows(frm, c.Index), "imgButtons:" + QString::number(c.released));
}

INSTANTIATE_TEST_SUITE_P(Table, StateLooksTest,
                         testing::Values(StateCase{51, kValueA, 124}, StateCase{51, kValueB, 126},
                                         StateCase{53, kValueA, 104}, StateCase{53, kValueB, 106},
                                         StateCase{87, kValueA, 84}, StateCase{87, kValueB, 86},
                                         StateCase{136, kValueA, 42}, StateCase{136, kValueB, 44},
                                         StateCase{150, kValueA, 209}, StateCase{150, kValueB, 211},
                                         StateCase{152, kValueA, 209}, StateCase{152, kValueB, 211}));

TEST_F(LooksTest, AValueChangedWhileTheButtonIsHeldShowsAtOnceAndStaysAfterTheRelease) {
  player::frmPlayer& frm = Window();
  Press(frm, 150);
  EXPECT_EQ(Shows(frm, 150), "imgButtons:210");
  ShowButtonValue(frm, 150, kValueB);  // the play check locks deck 1's keys
  EXPECT_EQ(Shows(frm, 150), "imgButtons:211");
  EXPECT_EQ(Shows(frm, 152), "imgButtons:209") << "each lock button on its own";
  QTest::mouseRelease(&frm.picPLMenu()(150), Qt::LeftButton, {}, QPoint(-5, -5));
  EXPECT_EQ(Shows(frm, 150), "imgButtons:211");
  EXPECT_EQ(ButtonValue(frm, 150), kValueB);
}

TEST_F(LooksTest, TrackPlaysWhileAutoDJIsOnKeepsItsGreyFace) {
  player::frmPlayer& frm = Window();
  ShowButtonValue(frm, 136, kAutoDJIsOn);
  Press(frm, 136, Qt::RightButton);
  EXPECT_EQ(Shows(frm, 136), "imgButtons:46");
  Release(frm, 136, Qt::RightButton);
  EXPECT_EQ(Shows(frm, 136), "imgButtons:46");
}

TEST_F(LooksTest, PanelsFramesAndIndexesWithoutACaseNeverChangeUnderTheMouse) {
  player::frmPlayer& frm = Window();
  for (int index : {0, 15, 61, 101, 105}) {
    const QString before = Shows(frm, index);
    Press(frm, index);
    Release(frm, index);
    EXPECT_EQ(Shows(frm, index), before) << index;
  }
}

}  // namespace
}  // namespace player_test
