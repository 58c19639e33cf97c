// Hover tracking: MouseOver and MouseOut of a watched window, reached by the
// events the window system gives widgets as the pointer moves over them.
#include <QEnterEvent>
#include <QWidget>

#include "MouseSender.h"

#include "platform/controls/PictureBox.h"
#include "platform/controls/TrackMouse.h"
#include "support/VelmoraTest.h"

namespace {

using controls::clsTrackMouse;

class TrackMouseTest : public testing_support::VelmoraTest {
 protected:
  void SetUp() override {
    VelmoraTest::SetUp();
    window.resize(300, 100);
    target = new controls::PictureBox(&window);
    target->setGeometry(0, 0, 100, 100);
    other = new QWidget(&window);
    other->setGeometry(200, 0, 100, 100);
    window.show();
    tracker.MouseOver = [this] { log << "over"; };
    tracker.MouseOut = [this] { log << "out"; };
  }
  static void enter(QWidget& widget, QPoint at) {
    QEnterEvent event{QPointF(at), QPointF(at), widget.mapToGlobal(QPointF(at))};
    QCoreApplication::sendEvent(&widget, &event);
  }
  static void leave(QWidget& widget) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &event);
  }
  // Into the target, across it, and out to the other widget.
  void Pass() {
    enter(*target, {50, 50});
    controls_test::move(*target, {50, 50});
    controls_test::move(*target, {60, 50});
    leave(*target);
    enter(*other, {50, 50});
    controls_test::move(*other, {55, 50});
    leave(*other);
  }

  QWidget window;
  controls::PictureBox* target = nullptr;
  QWidget* other = nullptr;
  clsTrackMouse tracker;
  QStringList log;
};

TEST_F(TrackMouseTest, RaisesOverAndOutForTheTrackedWindow) {
  tracker.setTrackObject(target);
  EXPECT_EQ(tracker.TrackObject(), target);
  EXPECT_TRUE(tracker.Tracking());
  Pass();
  // A hover as it comes in, another after each movement over it, then out.
  EXPECT_EQ(log, QStringList({"over", "over", "over", "out"}));
  // Again: the watch goes on after the pointer left.
  log.clear();
  Pass();
  EXPECT_EQ(log, QStringList({"over", "over", "over", "out"}));
}

TEST_F(TrackMouseTest, StartAndStopTracking) {
  EXPECT_FALSE(tracker.StartTracking());  // no window kept: nothing
  EXPECT_FALSE(tracker.Tracking());
  tracker.setTrackObject(target);
  EXPECT_FALSE(tracker.StartTracking());  // started twice: one watch
  Pass();
  EXPECT_EQ(log, QStringList({"over", "over", "over", "out"}));
  log.clear();
  EXPECT_FALSE(tracker.StopTracking());
  Pass();
  EXPECT_TRUE(log.isEmpty());
  EXPECT_EQ(tracker.TrackObject(), target);  // kept, only not watched
  tracker.StartTracking();
  Pass();
  EXPECT_EQ(log.size(), 4);
}

TEST_F(TrackMouseTest, AnotherWindowOrNoneEndsTheOldWatch) {
  tracker.setTrackObject(target);
  tracker.setTrackObject(other);
  // Over the target, then over the other, a widget that follows no
  // movement without a button: its hover as the pointer enters, then out.
  Pass();
  EXPECT_EQ(log, QStringList({"over", "out"}));
  tracker.setTrackObject(nullptr);
  EXPECT_EQ(tracker.TrackObject(), nullptr);
  log.clear();
  Pass();
  EXPECT_TRUE(log.isEmpty());
  // The window still gets its own mouse events.
  int moves = 0;
  target->MouseMove = [&](int, int, float, float) { ++moves; };
  tracker.setTrackObject(target);
  Pass();
  EXPECT_GT(moves, 0);
}

TEST_F(TrackMouseTest, EitherSideMayGoFirst) {
  {
    clsTrackMouse shortLived;
    shortLived.MouseOver = [this] { log << "short"; };
    shortLived.setTrackObject(target);
  }
  Pass();
  EXPECT_TRUE(log.isEmpty());
  tracker.setTrackObject(other);
  delete other;
  other = nullptr;
  EXPECT_EQ(tracker.TrackObject(), nullptr);
  EXPECT_FALSE(tracker.Tracking());
  EXPECT_FALSE(tracker.StopTracking());
}

}  // namespace
