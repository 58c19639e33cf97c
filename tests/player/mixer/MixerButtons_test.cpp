// The mixer strip's panel buttons: the Player Options menus, the
// crossfader's centre and the Auto-DJ options.
#include "player/mixer/FxTest.h"

#include "player/window/Knobs.h"

namespace player_test {
namespace {

using MixerButtonsTest = FxTest;

TEST_F(MixerButtonsTest, PlayerOptionsOpenBesideTheirButtonsWithASong) {
  ClickOn(frm->picPLMenu()(122));
  EXPECT_FALSE(frm->picFXMenu(4).Visible());
  LoadDeck(1);
  LoadDeck(2);
  ClickOn(frm->picPLMenu()(122));
  ClickOn(frm->picPLMenu()(123));
  // Each opens outwards beside its button, their feet level, on the face.
  auto inWindow = [&](const QWidget& w) { return QRect(w.mapTo(frm, QPoint(0, 0)), w.size()); };
  const QRect face = inWindow(*frm->picMain);
  for (int i : {4, 5}) {
    SCOPED_TRACE(i);
    const controls::PictureBox& menu = frm->picFXMenu(i);
    EXPECT_TRUE(menu.Visible());
    const QRect panel = inWindow(menu), button = inWindow(frm->picPLMenu()(i == 4 ? 122 : 123));
    if (i == 4) EXPECT_EQ(panel.right() + 1, button.left());
    else EXPECT_EQ(panel.left(), button.right() + 1);
    EXPECT_EQ(panel.bottom(), button.bottom());
    EXPECT_TRUE(face.contains(panel));
    EXPECT_NEAR(menu.Width(), 2640, 1);
    EXPECT_NEAR(menu.Height(), 4050, 1);
    EXPECT_EQ(menu.Picture().Number(), 174);
  }
  // An emptied deck's button leaves its open menu alone.
  player::decks::UnloadPlayer(*frm, 1);
  ClickOn(frm->picPLMenu()(122));
  EXPECT_TRUE(frm->picFXMenu(4).Visible());
  ClickOn(frm->picPLMenu()(123));
  EXPECT_FALSE(frm->picFXMenu(5).Visible());
}

// The centre marker stands on the crossfader's track, over its middle,
// clear of the Auto-DJ button above.
TEST_F(MixerButtonsTest, CentreButtonStandsJustAboveTheCrossfadersMiddle) {
  auto inStrip = [&](const QWidget& w) { return QRect(w.mapTo(frm->picMainMiddle, QPoint(0, 0)), w.size()); };
  const QRect marker = inStrip(frm->picPLMenu()(124)), track = inStrip(*frm->picCrossfade);
  EXPECT_EQ(marker.bottom() + 1, track.top());
  EXPECT_NEAR(marker.center().x(), track.center().x(), 1);
  EXPECT_FALSE(marker.intersects(inStrip(frm->picPLMenu()(125))));
}

TEST_F(MixerButtonsTest, CentreButtonCentresTheCrossfader) {
  modVariables::iCrossfade = 120;
  frm->iCrossfadeX = 150;
  ClickOn(frm->picPLMenu()(124));
  EXPECT_EQ(modVariables::iCrossfade, 0);
  EXPECT_NEAR(frm->iCrossfadeX, -29.82, 0.01);
}

TEST_F(MixerButtonsTest, AutoDJButtonOffersTheOtherState) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    modVariables::bAutoDJ = on;
    ClickOn(frm->picPLMenu()(125));
    const controls::PictureBox& menu = frm->picPLMenu()(126);
    EXPECT_TRUE(menu.Visible());
    EXPECT_EQ(menu.Picture().Number(), on ? 72 : 71);
    EXPECT_NEAR(menu.Top(), 6240, 1);
    EXPECT_NEAR(menu.Left(), 6330, 1);
    frm->picPLMenu()(127).show();
    frm->iP1PitchY = 40000;
    ClickOn(frm->picPLMenu()(125));
    EXPECT_FALSE(menu.Visible());
    EXPECT_FALSE(frm->picPLMenu()(127).Visible());
    ASSERT_NE(player::PaintedKnob(frm->picPitch(0)), nullptr);
  }
  modVariables::bAutoDJ = false;
}

}  // namespace
}  // namespace player_test
