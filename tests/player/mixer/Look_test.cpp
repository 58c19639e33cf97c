// The mixer as the DJ sees it: deck 1 in its flanger view with a step
// dialled in, deck 2 with its brakes panel, the Player Options menu and the
// brake-type menu open (a second picture). With VELMORA_SHOT set the window is saved there as
// a PNG, to look at.
#include "player/mixer/FxTest.h"

namespace player_test {
namespace {

using FxLookTest = FxTest;

TEST_F(FxLookTest, EffectViewsAndMenusOnTheWindow) {
  frm->show();
  LoadDeck(1);
  LoadDeck(2);
  Play(1);
  ChooseEffect(1, 1);
  Turn(1, 37);
  ChooseEffect(2, 3);
  ClickOn(frm->lblFXSettings(11));
  const QImage panels = frm->grab().toImage();
  ClickOn(frm->lblFXSettings(12));
  ClickOn(frm->picPLMenu()(122));
  QTest::mousePress(&frm->lblFXLabel(12), Qt::LeftButton);
  QCoreApplication::processEvents();
  const QImage menus = frm->grab().toImage();
  ASSERT_FALSE(menus.isNull());
  EXPECT_EQ(Readout(0), "37%");
  EXPECT_EQ(TimerPicture(4), 49);
  EXPECT_EQ(frm->picFXMenu(4).Picture().Number(), 176);
  if (const QByteArray path = qgetenv("VELMORA_SHOT"); !path.isEmpty()) {
    panels.save(QString::fromLocal8Bit(path));
    menus.save(QString::fromLocal8Bit(path).replace(".png", "-menus.png"));
  }
  QTest::mouseRelease(&frm->lblFXLabel(12), Qt::LeftButton);
}

}  // namespace
}  // namespace player_test
