// The FX menu through its hot spots: what each row does, and the pressed
// look of each row while the mouse button is held.
#include "player/mixer/FxTest.h"

namespace player_test {
namespace {

using FxMenuTest = FxTest;

TEST_F(FxMenuTest, EffectRowsNeedASong) {
  for (int deck : {1, 2}) {
    SCOPED_TRACE(deck);
    for (int row : {1, 2, 3}) {
      ChooseEffect(deck, row);
      EXPECT_FALSE(frm->picFXMenu(deck - 1).Visible());
      EXPECT_TRUE(frm->picSongProg(deck - 1).Visible());
      EXPECT_EQ(JogFrame(deck), deck == 1 ? 1 : 5);
      EXPECT_FALSE(frm->picFXSettings(deck == 1 ? 1 : 4).Visible());
    }
  }
  EXPECT_FALSE(Events().contains("Turn Off Player 1 Controls"));
  EXPECT_FALSE(Events().contains("Turn On Player 1 Flanger"));
}

// Where each wheel's picture says FX, along the rim of its top corner, a
// click opens the deck's Player Controls menu; the menu opens beside the
// caption, which stays free to close it. The clicks go to whatever lies at
// that point of the window, as a DJ's would.
TEST_F(FxMenuTest, TheWheelsFxCornerOpensAndClosesItsMenu) {
  frm->show();
  const auto clickAt = [&](int deck, QPoint pixel) {
    const QPoint at = frm->picJog(deck - 1).mapTo(frm, pixel);
    QWidget* target = frm->childAt(at);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(frm, at));
  };
  // Pixels of the wheel: the caption, then the rim along the top and down the side.
  const struct {
    int deck;
    QPoint caption, top, side;
  } corners[] = {{1, {24, 12}, {68, 8}, {10, 60}}, {2, {258, 12}, {230, 8}, {272, 58}}};
  for (const auto& c : corners) {
    SCOPED_TRACE(c.deck);
    controls::PictureBox& menu = frm->picFXMenu(c.deck - 1);
    for (QPoint spot : {c.caption, c.top, c.side}) {
      SCOPED_TRACE(spot.x());
      clickAt(c.deck, spot);
      EXPECT_TRUE(menu.Visible());
      clickAt(c.deck, c.caption);
      EXPECT_FALSE(menu.Visible());
      menu.hide();  // the next spot tried from a closed menu, whatever happened here
    }
  }
}

TEST_F(FxMenuTest, EffectRowsShowTheirPanels) {
  struct Case {
    int deck, row;
    int title, panel;
    const char* event;
  };
  const Case cases[] = {
      {1, 1, 37, 40, "Turn On Player 1 Flanger"}, {1, 2, 38, 40, "Turn On Player 1 Echo"},
      {1, 3, 39, 41, "Turn On Player 1 Brakes"},  {2, 1, 44, 47, "Turn On Player 2 Flanger"},
      {2, 2, 45, 47, "Turn On Player 2 Echo"},    {2, 3, 46, 48, "Turn On Player 2 Brakes"},
  };
  LoadDeck(1);
  LoadDeck(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    ChooseEffect(c.deck, c.row);
    const int first = c.deck == 1 ? 0 : 3;
    EXPECT_TRUE(Events().contains(c.event));
    EXPECT_EQ(TimerPicture(first), c.title);
    EXPECT_EQ(TimerPicture(first + 1), c.panel);
    for (int box = first; box < first + 3; ++box) EXPECT_TRUE(frm->picFXSettings(box).Visible()) << box;
    EXPECT_FALSE(frm->picSongProg(c.deck - 1).Visible());
    EXPECT_EQ(JogFrame(c.deck), c.deck == 1 ? 9 : 13);
    // The Player Controls row takes the deck back to its transport view.
    ClickOn(frm->lblSongInfo(c.deck == 1 ? 6 : 12));
    ClickOn(frm->lblFXLabel(c.deck == 1 ? 0 : 7));
    EXPECT_TRUE(frm->picSongProg(c.deck - 1).Visible());
    EXPECT_FALSE(frm->picFXSettings(first).Visible());
    EXPECT_FALSE(frm->picFXMenu(c.deck - 1).Visible());
    EXPECT_EQ(JogFrame(c.deck), c.deck == 1 ? 1 : 5);
  }
}

TEST_F(FxMenuTest, BrakeChoicesAreStoredWithoutASong) {
  struct Case {
    int index, caption, menu, panel, picture;
    const char* type;
  };
  const Case cases[] = {
      {16, 6, 2, 1, 41, "Skip Brake"}, {15, 6, 2, 1, 41, "Echo Brake"}, {14, 6, 2, 1, 41, "None Sel."},
      {8, 7, 3, 4, 48, "Skip Brake"},  {9, 7, 3, 4, 48, "Echo Brake"},  {10, 7, 3, 4, 48, "None Sel."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    frm->picFXMenu(c.menu).show();
    frm->picFXSettings(c.panel).setPicture(frm->imgTimerPics.ListImages(c.picture + 1).Picture);
    ClickOn(frm->lblFXLabel(c.index));
    EXPECT_EQ(Readout(c.caption), c.type);
    EXPECT_FALSE(frm->picFXMenu(c.menu).Visible());
    EXPECT_EQ(TimerPicture(c.panel), c.picture);
  }
}

TEST_F(FxMenuTest, NothingBehindTheStatusCaptionOrOutsideTheMenu) {
  LoadDeck(1);
  frm->picFXMenu(0).show();
  const QStringList before = Events();
  const int shown = frm->iViewPLIndex;
  player::mixer::lblFXLabel_Click(*frm, 39);
  player::mixer::lblFXLabel_Click(*frm, -1);
  ClickOn(frm->lblFXLabel(28));
  EXPECT_EQ(Events(), before);
  EXPECT_TRUE(frm->picFXMenu(0).Visible());
  EXPECT_EQ(frm->iViewPLIndex, shown);
}

TEST_F(FxMenuTest, StopPlayerRowsStopAPlayingDeckAtOnce) {
  for (int deck : {1, 2}) {
    SCOPED_TRACE(deck);
    LoadDeck(deck);
    Play(deck);
    frm->picFXMenu(deck == 1 ? 4 : 5).show();
    ClickOn(frm->lblFXLabel(deck == 1 ? 26 : 24));
    EXPECT_EQ(Channel(deck), 0);
    EXPECT_FALSE(frm->picFXMenu(deck == 1 ? 4 : 5).Visible());
  }
}

TEST_F(FxMenuTest, PlaylistSelectorShowsEachList) {
  const struct {
    int index, list;
  } rows[] = {{27, 10}, {29, 7}, {30, 1}, {31, 5}, {32, 4}, {33, 8}, {34, 3}, {35, 6}, {36, 0}, {37, 9}, {38, 2}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.index);
    frm->picPLMenu()(148).show();
    ClickOn(frm->lblFXLabel(r.index));
    EXPECT_EQ(frm->iViewPLIndex, r.list);
    EXPECT_TRUE(frm->picPlaylists(r.list).Visible());
    EXPECT_FALSE(frm->picPLMenu()(148).Visible());
  }
  // The list already shown comes again through the same path.
  ClickOn(frm->lblFXLabel(38));
  EXPECT_EQ(frm->iViewPLIndex, 2);
}

TEST_F(FxMenuTest, RowsShowPressedWhileHeld) {
  struct Case {
    int index;
    bool panelOfPLMenu;
    int panel, press, release;
  };
  const Case cases[] = {
      {0, false, 0, 180, 179},  {1, false, 0, 181, 179},  {2, false, 0, 182, 179},  {3, false, 0, 183, 179},
      {4, false, 1, 192, 188},  {5, false, 1, 191, 188},  {6, false, 1, 190, 188},  {7, false, 1, 189, 188},
      {8, false, 3, 185, 184},  {9, false, 3, 186, 184},  {10, false, 3, 187, 184}, {11, false, 4, 175, 174},
      {12, false, 4, 176, 174}, {13, false, 4, 177, 174}, {14, false, 2, 187, 184}, {15, false, 2, 186, 184},
      {16, false, 2, 185, 184}, {17, false, 5, 175, 174}, {18, false, 5, 176, 174}, {19, false, 5, 177, 174},
      {20, false, 4, 178, 174}, {21, false, 5, 178, 174}, {22, true, 126, 195, 193}, {23, true, 126, 194, 193},
      {24, false, 5, 223, 174}, {25, true, 127, 200, 199}, {26, false, 4, 223, 174},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    controls::PictureBox& panel = c.panelOfPLMenu ? frm->picPLMenu()(c.panel) : frm->picFXMenu(c.panel);
    controls::Label& row = frm->lblFXLabel(c.index);
    // Any button and any shift key press the row alike.
    QTest::mousePress(&row, c.index % 2 ? Qt::RightButton : Qt::LeftButton,
                      c.index % 3 ? Qt::NoModifier : Qt::ShiftModifier, QPoint(2, 2));
    EXPECT_EQ(panel.Picture().Number(), c.press);
    EXPECT_EQ(panel.Picture().List(), "imgButtons");
    QTest::mouseRelease(&row, c.index % 2 ? Qt::RightButton : Qt::LeftButton,
                        c.index % 3 ? Qt::NoModifier : Qt::ShiftModifier, QPoint(2, 2));
    EXPECT_EQ(panel.Picture().Number(), c.release);
  }
  // The Auto-DJ options' set follows Auto-DJ at each press and release.
  modVariables::bAutoDJ = true;
  QTest::mousePress(&frm->lblFXLabel(22), Qt::LeftButton);
  EXPECT_EQ(frm->picPLMenu()(126).Picture().Number(), 198);
  QTest::mouseRelease(&frm->lblFXLabel(22), Qt::LeftButton);
  EXPECT_EQ(frm->picPLMenu()(126).Picture().Number(), 196);
  modVariables::bAutoDJ = false;
  // The selector's rows have no pressed look.
  const pictures::Picture selector = frm->picPLMenu()(148).Picture();
  QTest::mousePress(&frm->lblFXLabel(30), Qt::LeftButton);
  EXPECT_EQ(frm->picPLMenu()(148).Picture(), selector);
}

}  // namespace
}  // namespace player_test
