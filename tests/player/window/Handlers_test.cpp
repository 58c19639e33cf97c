// The window's controls reach their handlers: the shut-down box's focus,
// the list scroll track's press and drag, and the window's place on the
// screen before it first shows.
#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPlatformSurfaceEvent>
#include <QScreen>
#include <QTest>
#include <optional>

#include "player/support/PlayerFixture.h"
#include "player/views/PageSwitch.h"

namespace player_test {
namespace {

using HandlersTest = PlayerTest;

void SendFocus(QWidget& widget, bool in) {
  QFocusEvent event(in ? QEvent::FocusIn : QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(&widget, &event);
}

TEST_F(HandlersTest, TheShutDownBoxKeepsTheFocusFlagWhileItHasTheFocus) {
  player::frmPlayer& frm = Load();
  for (int pass = 0; pass < 2; ++pass) {
    SendFocus(*frm.chkShutdownPC, true);
    EXPECT_TRUE(frm.bSearchFocus);
    SendFocus(*frm.chkShutdownPC, false);
    EXPECT_FALSE(frm.bSearchFocus);
  }
}

// Where the window stands when its native window is made, which the
// window manager maps.
class PlaceAtBirth : public QObject {
 public:
  std::optional<QRect> place;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::PlatformSurface && !place &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated)
      place = static_cast<QWidget*>(watched)->geometry();
    return false;
  }
};

TEST_F(HandlersTest, TheWindowIsCentredOnTheScreenBeforeItFirstShows) {
  PlaceAtBirth birth;
  Window().installEventFilter(&birth);
  player::frmPlayer& frm = Load();
  ASSERT_TRUE(frm.isVisible());
  const QRect screen = frm.screen()->availableGeometry();
  EXPECT_EQ(frm.geometry().center(), screen.center());
  ASSERT_TRUE(birth.place);
  EXPECT_EQ(birth.place->center(), screen.center()) << "placed only after the window system had it";
  frm.removeEventFilter(&birth);
  EXPECT_EQ(frm.size(), QSize(1016, 741));  // the face's 15240 by 11115 twips
  // Later shows leave it where the DJ put it.
  frm.move(0, 0);
  frm.hide();
  frm.show();
  EXPECT_EQ(frm.pos(), QPoint(0, 0));
}

class ScrollTrackTest : public PlayerTest {
 protected:
  player::frmPlayer& WithRows(int rows) {
    player::frmPlayer& frm = Load();
    for (int i = 1; i <= rows; ++i) frm.lvwFull().ListItems.Add(QString::number(i));
    player::views::ShowPage(frm, 1);
    return frm;
  }
  static int Selected(player::frmPlayer& frm) {
    const auto item = frm.lvwFull().SelectedItem();
    return item ? item->Index() : 0;
  }
  // The pixel row of the track at `y` thousandths of its height.
  static int At(player::frmPlayer& frm, double y) {
    return static_cast<int>(std::lround(frm.picMainPLScroll(1).height() * y / 1000));
  }
  static void Move(QWidget& widget, QPoint at, Qt::MouseButtons held) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::NoButton, held,
                     Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
  }
};

TEST_F(ScrollTrackTest, APressOnTheTrackSelectsTheRowAtThatHeight) {
  player::frmPlayer& frm = WithRows(100);
  controls::PictureBox& track = frm.picMainPLScroll(1);
  QTest::mousePress(&track, Qt::LeftButton, {}, QPoint(40, At(frm, 250)));
  EXPECT_NEAR(Selected(frm), 25, 1);
  QTest::mouseRelease(&track, Qt::LeftButton, {}, QPoint(40, At(frm, 250)));
  QTest::mousePress(&track, Qt::RightButton, {}, QPoint(40, At(frm, 800)));
  EXPECT_NEAR(Selected(frm), 25, 1);  // only the left button scrolls
  QTest::mouseRelease(&track, Qt::RightButton, {}, QPoint(40, At(frm, 800)));
}

TEST_F(ScrollTrackTest, ADragFollowsTheMouseAndHoldsAtTheEnds) {
  player::frmPlayer& frm = WithRows(100);
  controls::PictureBox& track = frm.picMainPLScroll(1);
  QTest::mousePress(&track, Qt::LeftButton, {}, QPoint(40, At(frm, 100)));
  Move(track, QPoint(40, At(frm, 600)), Qt::LeftButton);
  EXPECT_NEAR(Selected(frm), 60, 1);
  Move(track, QPoint(40, track.height() + 50), Qt::LeftButton);  // below the track
  EXPECT_EQ(Selected(frm), 100);
  Move(track, QPoint(40, -50), Qt::LeftButton);  // above it
  EXPECT_EQ(Selected(frm), 1);
  QTest::mouseRelease(&track, Qt::LeftButton, {}, QPoint(40, -50));
  Move(track, QPoint(40, At(frm, 500)), Qt::NoButton);  // no button held: nothing moves
  EXPECT_EQ(Selected(frm), 1);
}

TEST_F(ScrollTrackTest, TheFrameAroundTheTrackDoesNotScroll) {
  player::frmPlayer& frm = WithRows(100);
  QTest::mousePress(&frm.picMainPLScroll(0), Qt::LeftButton, {}, QPoint(40, 200));
  // The row the filling named and highlighted stays the selected one.
  EXPECT_EQ(Selected(frm), 1);
  EXPECT_TRUE(frm.lvwFull().ListItems(1).Selected());
}

}  // namespace
}  // namespace player_test
