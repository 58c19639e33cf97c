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
  static QString Image(const Look& look, int number) {
    return QString(look.List == ImageList::Buttons ? "imgButtons" : "imgTimerPics") + ":" + QString::number(number);
  }
};

TEST_F(LooksTest, EveryButtonOfTheTableShowsItsPressedThenItsReleasedImage) {
  player::frmPlayer& frm = Window();
  int pressed = 0;
  for (const Look& look : LookTable()) {
    if (look.Index == 124) continue;  // its first look differs: below
    SCOPED_TRACE(look.Index);
    ASSERT_TRUE(frm.picPLMenu().Exists(look.Index));
    EXPECT_EQ(Shows(frm, look.Index), Image(look, look.Released)) << "at rest";
    EXPECT_EQ(frm.picPLMenu()(look.Index).Picture().Size(), look.Size);
    Press(frm, look.Index);
    EXPECT_EQ(Shows(frm, look.Index), Image(look, look.Released + 1)) << "held";
    // Released away from the button: the released image, and no command.
    controls::PictureBox& box = frm.picPLMenu()(look.Index);
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(Shows(frm, look.Index), Image(look, look.Released)) << "released";
    ++pressed;
  }
  EXPECT_EQ(pressed, static_cast<int>(LookTable().size()) - 1);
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
