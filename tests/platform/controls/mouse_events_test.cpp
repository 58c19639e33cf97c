/*
 * Checks that PictureBox and Label turn Qt mouse events into the classic MouseDown, MouseMove,
 * MouseUp, Click and DblClick handlers. The handlers get button and shift bits and positions in
 * twips or in the box's own scale. The record helper logs every handler call as one line, so each
 * test compares the whole sequence.
 */
#include "MouseSender.h"
#include "platform/controls/Label.h"
#include "platform/controls/PictureBox.h"
#include "support/VelmoraTest.h"

namespace {

using namespace controls;
using namespace controls_test;

// Records every mouse event of a control as one line.
template <class C>
QStringList& record(C& control, QStringList& log) {
  // Builds one logging handler for each event name; the name is captured by value and the log by
  // reference, so the log must outlive the control's handlers.
  auto mouse = [&log](const char* name) {
    return [&log, name](int button, int shift, float x, float y) {
      log << QStringLiteral("%1 %2 %3 %4,%5").arg(name).arg(button).arg(shift).arg(x).arg(y);
    };
  };
  control.MouseDown = mouse("down");
  control.MouseMove = mouse("move");
  control.MouseUp = mouse("up");
  control.Click = [&log] { log << "click"; };
  control.DblClick = [&log] { log << "dblclick"; };
  return log;
}

class MouseEventsTest : public testing_support::VelmoraTest {
 protected:
  MouseEventsTest() { box.Move(0, 0, 1500, 600); }  // 100 x 40 pixels
  PictureBox box;
  QStringList log;
};

TEST_F(MouseEventsTest, AClickGivesDownMoveUpClickInTwips) {
  record(box, log);
  press(box, {10, 4});
  move(box, {11, 4}, Qt::LeftButton);
  release(box, {11, 4});
  EXPECT_EQ(log, QStringList({"down 1 0 150,60", "move 1 0 165,60", "up 1 0 165,60", "click"}));
}

TEST_F(MouseEventsTest, ADoubleClickGivesDblClickInPlaceOfTheSecondDown) {
  record(box, log);
  press(box, {1, 1});
  release(box, {1, 1});
  doubleClick(box, {1, 1});
  release(box, {1, 1});
  // The second press arrives as a double-click and is reported as dblclick with no down, and no
  // second click follows its release.
  EXPECT_EQ(log, QStringList({"down 1 0 15,15", "up 1 0 15,15", "click", "dblclick", "up 1 0 15,15"}));
}

TEST_F(MouseEventsTest, ButtonsAndShiftStatesAreTheClassicBits) {
  record(box, log);
  press(box, {0, 0}, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
  release(box, {0, 0}, Qt::RightButton, Qt::AltModifier);
  press(box, {0, 0}, Qt::MiddleButton);
  move(box, {2, 0});  // hovering: no button held
  // Right is button 2 and middle is 4; Shift with Ctrl gives 3, and Alt alone gives 4. A move with
  // no button held reports button 0.
  EXPECT_EQ(log, QStringList({"down 2 3 0,0", "up 2 4 0,0", "click", "down 4 0 0,0", "move 0 0 30,0"}));
}

TEST_F(MouseEventsTest, AReleaseOutsideTheControlGivesNoClick) {
  record(box, log);
  press(box, {5, 5});
  // Pixel 150 is past the 100-pixel width, so the up still comes, at 2250 twips, but no click
  // follows.
  release(box, {150, 5});
  EXPECT_EQ(log, QStringList({"down 1 0 75,75", "up 1 0 2250,75"}));
}

TEST_F(MouseEventsTest, PositionsFollowTheBoxsOwnScale) {
  // A jog wheel: origin at the centre, y pointing up.
  box.Move(0, 0, 4230, 4215);  // 282 x 281 pixels
  box.Scale(-2115, 2107, 4230, -4215);
  float gotX = 0, gotY = 0;
  box.MouseDown = [&](int, int, float x, float y) { gotX = x, gotY = y; };
  // Pixel x 141 gives -2115 + 141 * 15 = 0, and pixel y 0 gives the top, 2107.
  press(box, {141, 0});
  EXPECT_NEAR(gotX, 0, 0.5);
  EXPECT_NEAR(gotY, 2107, 0.5);
  // Pixel y 281 gives 2107 - 281 * 15 = -2108.
  press(box, {0, 281});
  EXPECT_NEAR(gotX, -2115, 0.5);
  EXPECT_NEAR(gotY, -2108, 0.5);
  EXPECT_DOUBLE_EQ(box.ScaleWidth(), 4230);
  // ScaleTwips puts the origin back at 0 and the units back to twips, so the width is the box's
  // 4230.
  box.ScaleTwips();
  EXPECT_DOUBLE_EQ(box.ScaleLeft(), 0);
  EXPECT_DOUBLE_EQ(box.ScaleWidth(), 4230);
}

TEST_F(MouseEventsTest, LabelsTakeTheMouseTheSameWay) {
  Label label;
  label.Move(0, 0, 1500, 300);
  record(label, log);
  press(label, {2, 2});
  release(label, {2, 2});
  EXPECT_EQ(log, QStringList({"down 1 0 30,30", "up 1 0 30,30", "click"}));
}

TEST_F(MouseEventsTest, AControlWithoutHandlersIgnoresTheMouse) {
  press(box, {1, 1});
  doubleClick(box, {1, 1});
  release(box, {1, 1});
  SUCCEED();
}

}  // namespace
