// The list arrows below the lists, the scroll strip's press-and-hold
// arrows with their repeat table, and the dragged event-log panel.
#include <QTest>

#include "frame/ErrorReporter.h"
#include "platform/Clock.h"
#include "player/panels/HoldButtons.h"
#include "player/panels/PanelSupport.h"
#include "player/support/PlayerFixture.h"
#include "player/views/PageSwitch.h"

namespace player_test {
namespace {

class HoldTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    platform::setClock(&clock);
  }
  controls::ListView& ShownDJ(int rows) {
    player::frmPlayer& frm = Load();
    player::views::ShowPage(frm, 3);
    frm.iViewPLIndex = 3;
    controls::ListView& list = frm.lvwDJPlaylist();
    const int last = list.ColumnHeaders.Count() - 1;
    for (int i = 1; i <= rows; ++i) list.ListItems.Add(QString::number(i)).setSubItems(last, QString("/m/%1.mp3").arg(i));
    return list;
  }
  void Select(controls::ListView& list, int row) { list.setSelectedItem(list.ListItems(row)); }
  int Selected(controls::ListView& list) { return list.SelectedItem() ? list.SelectedItem()->Index() : 0; }
  // The row now holding the song that was in row `was`.
  int RowOf(controls::ListView& list, int was) {
    const int last = list.ColumnHeaders.Count() - 1;
    for (int i = 1; i <= list.ListItems.Count(); ++i)
      if (list.ListItems(i).SubItems(last) == QString("/m/%1.mp3").arg(was)) return i;
    return 0;
  }
  platform::FakeClock clock;
};

TEST_F(HoldTest, TheRepeatStepGrowsWithTheHoldTime) {
  struct Case {
    double seconds;
    bool move, byCount;
    int rows;
  };
  for (Case c : {Case{0.5, false, false, 0}, Case{0.7, false, false, 0}, Case{0.71, true, false, 0},
                 Case{5.0, true, false, 0}, Case{5.01, true, true, 2}, Case{10.0, true, true, 2},
                 Case{10.5, true, true, 4}, Case{15.5, true, true, 8}, Case{20.0, true, true, 8},
                 Case{20.5, true, true, 12}, Case{30.0, true, true, 12}, Case{30.01, true, true, 50}}) {
    const player::panels::HoldStep step = player::panels::HoldStepAfter(c.seconds);
    EXPECT_EQ(step.move, c.move) << c.seconds;
    EXPECT_EQ(step.byCount, c.byCount) << c.seconds;
    EXPECT_EQ(step.rows, c.rows) << c.seconds;
  }
}

TEST_F(HoldTest, ALeftPressScrollsTheSelectionTenRows) {
  controls::ListView& list = ShownDJ(100);
  player::frmPlayer& frm = Window();
  struct Case {
    int button, from, to;
  };
  for (Case c : {Case{146, 30, 20}, Case{146, 26, 16}, Case{146, 25, 1}, Case{146, 3, 1}, Case{147, 70, 80},
                 Case{147, 74, 84}, Case{147, 75, 100}, Case{147, 99, 100}}) {
    Select(list, c.from);
    ClickButton(frm, c.button);
    EXPECT_EQ(Selected(list), c.to) << c.button << " from " << c.from;
  }
  EXPECT_EQ(RowOf(list, 30), 30);  // no song moved
}

TEST_F(HoldTest, ARightHoldMovesTheSongInGrowingStepsUntilTheRelease) {
  controls::ListView& list = ShownDJ(1000);
  player::frmPlayer& frm = Window();
  Select(list, 1);
  Press(frm, 147, Qt::RightButton);
  EXPECT_EQ(RowOf(list, 1), 2);
  EXPECT_EQ(Shows(frm, 147), "imgButtons:161");
  player::panels::HeldMoveButtonRepeat(frm);  // within 0.7 s: no repeat
  EXPECT_EQ(RowOf(list, 1), 2);
  struct Step {
    double at;
    int rows;
  };
  int row = 2;
  double now = 0;
  for (Step s : {Step{0.8, 1}, Step{5.5, 2}, Step{10.5, 4}, Step{15.5, 8}, Step{20.5, 12}, Step{31, 50}}) {
    clock.Advance(s.at - now);
    now = s.at;
    player::panels::HeldMoveButtonRepeat(frm);
    row += s.rows;
    EXPECT_EQ(RowOf(list, 1), row) << s.at;
  }
  for (int i = 0; i < 40; ++i) player::panels::HeldMoveButtonRepeat(frm);
  EXPECT_EQ(RowOf(list, 1), 1000);  // it stops in the last row
  Release(frm, 147, Qt::RightButton);
  EXPECT_FALSE(modVariables::bScrollDownHeld);
  EXPECT_EQ(Shows(frm, 147), "imgButtons:160");
}

TEST_F(HoldTest, AHoldWithoutASelectionDoesNothingAndARefusalComesAgainWhileHeld) {
  controls::ListView& list = ShownDJ(10);
  player::frmPlayer& frm = Window();
  modErrorHandling::sErrorProfile = QStringLiteral("LOGANDNOTIFY");  // a question would fail the test
  list.setSelectedItem(std::nullopt);
  Press(frm, 146, Qt::RightButton);  // no question may be asked
  clock.Advance(2);
  for (int i = 0; i < 5; ++i) player::panels::HeldMoveButtonRepeat(frm);
  EXPECT_FALSE(modVariables::bScrollUpHeld);
  Release(frm, 146, Qt::RightButton);

  // The iPod list: a refusal at the press, and again at each repeat while
  // the button is held; no song moves.
  player::views::ShowPage(frm, 10);
  controls::ListView& ipod = frm.lvwIPod();
  ipod.ListItems.Add("1");
  ipod.ListItems.Add("2");
  Select(ipod, 2);
  Press(frm, 146, Qt::RightButton);
  EXPECT_TRUE(frm.lblMessage->Caption().contains("Cannot move songs in this list."));
  EXPECT_TRUE(modVariables::bScrollUpHeld);
  frm.lblMessage->setCaption(QString());
  player::panels::HeldMoveButtonRepeat(frm);  // within 0.7 s: no repeat
  EXPECT_EQ(frm.lblMessage->Caption(), QString());
  clock.Advance(2);
  player::panels::HeldMoveButtonRepeat(frm);
  EXPECT_TRUE(frm.lblMessage->Caption().contains("Cannot move songs in this list."));
  EXPECT_EQ(ipod.ListItems(2).Text(), "2");
  Release(frm, 146, Qt::RightButton);
  EXPECT_FALSE(modVariables::bScrollUpHeld);
}

TEST_F(HoldTest, AHoldWhoseReleaseWasLostEndsWhenNoButtonIsDown) {
  controls::ListView& list = ShownDJ(50);
  player::frmPlayer& frm = Window();
  Select(list, 10);
  Press(frm, 147, Qt::RightButton);
  // The release went to another program: Qt never reports it to the button.
  QTest::mouseRelease(&frm, Qt::RightButton);
  clock.Advance(1);
  player::panels::HeldMoveButtonRepeat(frm);
  EXPECT_FALSE(modVariables::bScrollDownHeld);
  EXPECT_EQ(RowOf(list, 10), 11);  // the press's own move only
}

TEST_F(HoldTest, TheListArrowsShowTheirRestingLookAfterAReleaseTheirPressPumped) {
  player::frmPlayer& frm = Load();
  for (int button : {144, 145}) {
    controls::PictureBox& box = Reachable(frm, button);
    frm.picPLMenu()(100).show();
    // The release is already waiting when the press handler pumps events.
    QCoreApplication::postEvent(&box, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(Centre(box)),
                                                      box.mapToGlobal(QPointF(Centre(box))), Qt::LeftButton,
                                                      Qt::NoButton, Qt::NoModifier));
    QTest::mousePress(&box, Qt::LeftButton, {}, Centre(box));
    QCoreApplication::processEvents();
    EXPECT_FALSE(frm.picPLMenu()(100).Visible());
    EXPECT_EQ(Shows(frm, button), QString("imgButtons:%1").arg(button == 144 ? 118 : 120));
  }
}

TEST_F(HoldTest, TheEventLogPanelFollowsThePointerAndStaysInsideTheWindow) {
  player::frmPlayer& frm = Load();
  controls::PictureBox& log = frm.picPLMenu()(149);
  frm.picPLMenu_Click(151);
  log.Move(3150, 945, 8070, 3975);
  log.show();
  log.raise();
  const QPoint grip(5, 5);  // the panel's own surface
  QTest::mousePress(&log, Qt::LeftButton, {}, grip);
  QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(20, 10)), log.mapToGlobal(QPointF(grip + QPoint(20, 10))),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&log, &move);
  EXPECT_EQ(log.Left(), 3150 + 20 * 15);
  EXPECT_EQ(log.Top(), 945 + 10 * 15);
  QTest::mouseRelease(&log, Qt::LeftButton, {}, grip + QPoint(20, 10));
  // Far out of the window: kept 300 twips inside.
  QTest::mousePress(&log, Qt::LeftButton, {}, grip);
  QMouseEvent away(QEvent::MouseMove, QPointF(5000, 5000), log.mapToGlobal(QPointF(5000, 5000)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&log, &away);
  QTest::mouseRelease(&log, Qt::LeftButton, {}, QPoint(5000, 5000));
  const double width = log.parentWidget()->width() * 15.0, height = log.parentWidget()->height() * 15.0;
  EXPECT_LE(log.Left(), width - 300);
  EXPECT_LE(log.Top(), height - 300);
  // A move with no button held after the release leaves it.
  const double left = log.Left();
  QMouseEvent idle(QEvent::MouseMove, QPointF(1, 1), log.mapToGlobal(QPointF(1, 1)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(&log, &idle);
  EXPECT_EQ(log.Left(), left);
  // Its OK button closes it.
  ClickButton(frm, 151);
  EXPECT_FALSE(log.Visible());
}

// The help viewer is taken and dragged as the event log is; pulled far
// off either side it keeps 300 twips inside, and a second drag takes it
// again from where the first left it.
TEST_F(HoldTest, TheHelpViewerFollowsThePointerAndCanBeTakenAgainFromAnyEdge) {
  player::frmPlayer& frm = Load();
  controls::PictureBox& help = frm.picPLMenu()(158);
  help.Move(3000, 900, 6000, 4500);
  help.show();
  help.raise();
  const auto drag = [&](QPoint from, QPoint to) {
    QTest::mousePress(&help, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), help.mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&help, &move);
    QTest::mouseRelease(&help, Qt::LeftButton, {}, to);
  };
  drag({10, 10}, {40, 30});
  EXPECT_EQ(help.Left(), 3000 + 30 * 15);
  EXPECT_EQ(help.Top(), 900 + 20 * 15);
  // Far up and to the left: 300 twips of its right edge stay, its top stays in.
  drag({10, 10}, {-5000, -5000});
  EXPECT_EQ(help.Left(), 300 - help.Width());
  EXPECT_EQ(help.Top(), 0);
  // Taken again by the part still inside, it comes back.
  const QPoint inside(help.width() - 5, 10);
  drag(inside, inside + QPoint(100, 50));
  EXPECT_EQ(help.Left(), 300 - help.Width() + 100 * 15);
  EXPECT_EQ(help.Top(), 50 * 15);
  EXPECT_TRUE(help.Visible());
}

}  // namespace
}  // namespace player_test
