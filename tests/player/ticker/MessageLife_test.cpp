// A message's life on the ticker: the idle wait of its Wait Time, two passes
// through the window, the reset that takes its row out once; the pause
// under the mouse; the interplay of immediate, deck and queued messages.
#include <QTest>

#include "frame/Messages.h"
#include "frame/modVariables.h"
#include "platform/controls/Twips.h"
#include "player/support/PlayerFixture.h"
#include "player/ticker/TickerLooks.h"
#include "player/ticker/TickerSupport.h"

namespace player_test {
namespace {

using namespace player::ticker;

class MessageLifeTest : public PlayerTest {
 protected:
  // One-second ticks of the ticker: colour, then the idle count.
  void Seconds(player::frmPlayer& frm, int n) {
    for (int i = 0; i < n; ++i) {
      TickerColourStep(frm);
      TickerIdleStep(frm);
      TimerMessages_Timer(frm);
    }
  }
};

TEST_F(MessageLifeTest, AQueuedMessageWaitsItsTimeRunsTwoPassesAndLeavesOnce) {
  player::frmPlayer& frm = Load();
  AddNewMessage(frm, Simple("first", 3, 4));
  AddNewMessage(frm, Simple("second", 3, 2));
  AddNewMessage(frm, Simple("third", 3, 9));
  EXPECT_EQ(frm.iNoMessageMax, 9);  // the last queued sets the wait
  TimerMessages_Timer(frm);
  EXPECT_FALSE(frm.bScrollMessage);
  Seconds(frm, 8);
  EXPECT_FALSE(frm.bScrollMessage) << "still idle after 8 of 9 seconds";
  Seconds(frm, 1);  // the ninth second makes it ready ...
  TimerMessages_Timer(frm);  // ... and the next tick starts the head
  ASSERT_TRUE(frm.bScrollMessage);
  EXPECT_EQ(frm.lblMessage->Caption(), "first");
  EXPECT_TRUE(frm.picMessHolder().Visible());

  // Two passes of (window height + text height) / 10 ticks each.
  const double pass = (frm.picMessHolder().Height() + frm.picMainMessage().Height()) / 10;
  const int ticks = TicksToEnd(frm);
  EXPECT_NEAR(ticks, 2 * pass, 2);
  EXPECT_TRUE(frm.bNoMessage);
  EXPECT_FALSE(frm.picMessHolder().Visible());
  EXPECT_TRUE(ShowsLook(frm, kIdleLook));
  EXPECT_EQ(QueueTexts(frm), QStringList({"1:second/Simple", "2:third/Simple"}));
  EXPECT_EQ(frm.iNoMessageMax, 2);  // the new head's Wait Time

  // The second message, after its own wait.
  Seconds(frm, 2);
  TimerMessages_Timer(frm);
  EXPECT_EQ(frm.lblMessage->Caption(), "second");
  TicksToEnd(frm);
  EXPECT_EQ(QueueTexts(frm), QStringList({"1:third/Simple"}));
  EXPECT_EQ(frm.iNoMessageMax, 9);
}

TEST_F(MessageLifeTest, AWaitTimeOfZeroStartsOnTheNextTick) {
  player::frmPlayer& frm = Load();
  AddNewMessage(frm, Simple("shown", 3, 5));
  StartNewMessage(frm);
  TimerMessages_Timer(frm);
  AddNewMessage(frm, Simple("at once after", 3, 0));
  TicksToEnd(frm);  // the reset takes the wait 0 from the new head and makes the ticker ready in the same tick
  EXPECT_FALSE(frm.bNoMessage);
  TimerMessages_Timer(frm);
  EXPECT_EQ(frm.lblMessage->Caption(), "at once after");
}

TEST_F(MessageLifeTest, AnImmediateMessageLeavesAWaitingRowAndEndsAnInterruptedDisplayForGood) {
  player::frmPlayer& frm = Load();
  // A row waiting for its turn stays when an immediate message ends.
  AddNewMessage(frm, Simple("waiting", 3, 5));
  AddNewMessage(frm, Simple("now", 1));
  TicksToEnd(frm);
  EXPECT_EQ(QueueTexts(frm), QStringList({"1:waiting/Simple"}));
  EXPECT_EQ(frm.iNoMessageMax, 5);

  // A queued display interrupted by an immediate message does not come back,
  // and the row behind it stays.
  AddNewMessage(frm, Simple("behind", 3, 7));
  StartNewMessage(frm);
  TimerMessages_Timer(frm);
  EXPECT_EQ(frm.lblMessage->Caption(), "waiting");
  AddNewMessage(frm, Simple("interrupting", 1));
  TicksToEnd(frm);
  EXPECT_EQ(QueueTexts(frm), QStringList({"1:behind/Simple"}));
}

TEST_F(MessageLifeTest, ADeckMarkerLeavesWithItsDisplayAndTakesAnInterruptedRowWithIt) {
  player::frmPlayer& frm = Load();
  AddNewMessage(frm, Simple("queued", 3, 5));
  AddNewMessage(frm, Simple("behind", 3, 5));
  StartNewMessage(frm);
  TimerMessages_Timer(frm);
  MessageArgs deck = Simple("Message", 1, 0);
  deck.sType = "Player2";
  AddNewMessage(frm, deck);
  EXPECT_EQ(QueueTexts(frm), QStringList({"1:MESSAGE/Player2", "1:queued/Simple", "2:behind/Simple"}));
  TurnOffPlayerMessages(frm);
  EXPECT_EQ(QueueTexts(frm), QStringList({"1:behind/Simple"}));
}

TEST_F(MessageLifeTest, UnloadingADeckEndsOnlyThatDecksMessage) {
  player::frmPlayer& frm = Load();
  AddNewMessage(frm, Simple("waiting", 3, 6));
  MessageArgs deck = Simple("Message", 1, 0);
  deck.sType = "Player1";
  AddNewMessage(frm, deck);
  frm.bScrollMessage = true;  // its song message on show
  EndDeckMessage(frm, 2);
  EXPECT_TRUE(frm.bScrollMessage) << "deck 2's unload leaves deck 1's message";
  EndDeckMessage(frm, 1);
  EXPECT_FALSE(frm.bScrollMessage);
  EXPECT_TRUE(frm.bNoMessage);
  EXPECT_EQ(QueueTexts(frm), QStringList({"1:waiting/Simple"}));
  EXPECT_EQ(frm.iNoMessageMax, 6);
  TurnOffPlayerMessages(frm);  // a later reset takes no second row
  EXPECT_EQ(QueueTexts(frm), QStringList({"1:waiting/Simple"}));
}

TEST_F(MessageLifeTest, AStaleMarkerIsPassedOverNotShown) {
  player::frmPlayer& frm = Load();
  MessageArgs deck = Simple("Message", 1, 0);
  deck.sType = "Player1";
  AddNewMessage(frm, deck);
  // Its song message is gone without taking the marker along.
  frm.bScrollMessage = false;
  frm.bNoMessage = true;
  frm.iMessageRowsShown = 0;
  AddNewMessage(frm, Simple("real", 3, 5));
  StartNewMessage(frm);
  TimerMessages_Timer(frm);
  EXPECT_EQ(frm.lblMessage->Caption(), "real");
  EXPECT_EQ(QueueTexts(frm), QStringList({"1:real/Simple"}));
  TicksToEnd(frm);
  EXPECT_EQ(frm.lvwMessages.ListItems.Count(), 0);
}

TEST_F(MessageLifeTest, ADisplayOfAnotherTypeKeepsItsLookAndStillEndsAfterTwoPasses) {
  player::frmPlayer& frm = Load();
  TurnOffPlayerMessages(frm);
  MessageArgs odd = Simple("odd", 3, 1);
  odd.sType = "Banner";
  AddNewMessage(frm, odd);
  StartNewMessage(frm);
  TimerMessages_Timer(frm);
  ASSERT_TRUE(frm.bScrollMessage);
  EXPECT_TRUE(ShowsLook(frm, kIdleLook));
  EXPECT_LT(TicksToEnd(frm), 10000);
  EXPECT_FALSE(frm.bScrollMessage);
  EXPECT_EQ(frm.lvwMessages.ListItems.Count(), 0);
}

TEST_F(MessageLifeTest, TheLeftButtonHeldOnTheTickerHoldsTheText) {
  player::frmPlayer& frm = Load();
  AddNewMessage(frm, Simple("hold me", 1));
  for (int i = 0; i < 100; ++i) TimerMessages_Timer(frm);  // the text up in the window
  // On the text, and on the window below the text.
  const QPoint onWindow(5, controls::TwipsToPixels(frm.picMessHolder().Height()) - 3);
  for (auto [target, at] : {std::pair<QWidget*, QPoint>{frm.lblMessage, QPoint(2, 2)},
                            std::pair<QWidget*, QPoint>{&frm.picMessHolder(), onWindow}}) {
    TimerMessages_Timer(frm);
    const double top = frm.picMainMessage().Top();
    QTest::mousePress(target, Qt::RightButton, {}, at);
    TimerMessages_Timer(frm);
    EXPECT_EQ(frm.picMainMessage().Top(), top - 10) << "the right button does not pause";
    QTest::mouseRelease(target, Qt::RightButton, {}, at);
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    for (int i = 0; i < 500; ++i) TimerMessages_Timer(frm);
    EXPECT_EQ(frm.picMainMessage().Top(), top - 10) << "no move and no pass end while held";
    EXPECT_TRUE(frm.bScrollMessage);
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
    TimerMessages_Timer(frm);
    EXPECT_EQ(frm.picMainMessage().Top(), top - 20);
  }
}

TEST_F(MessageLifeTest, APauseWhoseReleaseIsLostEndsWhenTheTickerHidesOrTheWindowLosesFocus) {
  player::frmPlayer& frm = Load();
  AddNewMessage(frm, Simple("held", 1));
  for (int i = 0; i < 100; ++i) TimerMessages_Timer(frm);
  QTest::mousePress(frm.lblMessage, Qt::LeftButton, {}, QPoint(2, 2));
  ASSERT_TRUE(frm.bPauseMessage);
  QEvent deactivate(QEvent::WindowDeactivate);
  QCoreApplication::sendEvent(&frm, &deactivate);
  EXPECT_FALSE(frm.bPauseMessage);

  QTest::mousePress(&frm.picMessHolder(), Qt::LeftButton, {},
                    QPoint(5, controls::TwipsToPixels(frm.picMessHolder().Height()) - 3));
  ASSERT_TRUE(frm.bPauseMessage);
  TurnOffPlayerMessages(frm);
  EXPECT_FALSE(frm.bPauseMessage);
  AddNewMessage(frm, Simple("moves", 1));
  const double top = frm.picMainMessage().Top();
  TimerMessages_Timer(frm);
  EXPECT_EQ(frm.picMainMessage().Top(), top - 10);
}

TEST_F(MessageLifeTest, TheOneSecondStepBlinksOrColoursByTheHeadRow) {
  player::frmPlayer& frm = Load();
  MessageArgs blink = Simple("blink", 1);
  blink.sSubType = "Basic";
  blink.bBlink = true;
  AddNewMessage(frm, blink);
  EXPECT_EQ(frm.lblMessage->ForeColor(), kYellow);
  TickerColourStep(frm);
  EXPECT_EQ(frm.lblMessage->ForeColor(), kRed);
  TickerColourStep(frm);
  EXPECT_EQ(frm.lblMessage->ForeColor(), kYellow);

  MessageArgs steady = Simple("steady", 1);
  steady.sSubType = "Basic";
  AddNewMessage(frm, steady);
  TickerColourStep(frm);
  EXPECT_EQ(frm.lblMessage->ForeColor(), kYellow) << "an empty queue leaves the colour";
  AddNewMessage(frm, Simple("crit head", 3));
  TickerColourStep(frm);
  EXPECT_EQ(frm.lblMessage->ForeColor(), kRed) << "the head row is Crit";
}

// TurnOffPlayerMessages on its own: what it removes, the wait it sets.
struct ResetCase {
  const char* name;
  std::vector<int> waits;  // the queue's Wait Times, head first
  bool headShown;          // the head row's display is on show
  int rowsAfter;
  int waitAfter;
};

class ResetTest : public PlayerTest, public testing::WithParamInterface<ResetCase> {};

TEST_P(ResetTest, RemovesOnlyTheRowOfTheDisplayThatEnds) {
  const ResetCase& c = GetParam();
  player::frmPlayer& frm = Load();
  for (int wait : c.waits) AddNewMessage(frm, Simple("row", 3, wait));
  if (c.headShown) {
    StartNewMessage(frm);
    TimerMessages_Timer(frm);
  }
  TurnOffPlayerMessages(frm);
  EXPECT_EQ(frm.lvwMessages.ListItems.Count(), c.rowsAfter);
  EXPECT_EQ(frm.iNoMessageMax, c.waitAfter);
  EXPECT_TRUE(frm.bNoMessage);
  EXPECT_FALSE(frm.bScrollMessage);
  EXPECT_EQ(frm.iNoMessageCount, 0);
  EXPECT_TRUE(ShowsLook(frm, kIdleLook));
  for (int i = 1; i <= frm.lvwMessages.ListItems.Count(); ++i)
    EXPECT_EQ(frm.lvwMessages.ListItems(i).Text(), QString::number(i));
}

INSTANTIATE_TEST_SUITE_P(Table, ResetTest,
                         testing::Values(ResetCase{"EmptyQueue", {}, false, 0, 60},
                                         ResetCase{"OneShownRow", {10}, true, 0, 60},
                                         ResetCase{"ThreeRowsSecondWaitsFive", {10, 5, 8}, true, 2, 5},
                                         ResetCase{"NothingShownKeepsTheWaitingRow", {10, 5}, false, 2, 10}),
                         [](const testing::TestParamInfo<ResetCase>& info) { return std::string(info.param.name); });

TEST_F(MessageLifeTest, AWaitTimeThatIsNoNumberIsReportedAndTheResetGoesOn) {
  player::frmPlayer& frm = Load();
  AddNewMessage(frm, Simple("shown", 3, 5));
  AddNewMessage(frm, Simple("bad", 3, 5));
  frm.lvwMessages.ListItems(2).setSubItems(7, "soon");
  StartNewMessage(frm);
  TimerMessages_Timer(frm);
  TurnOffPlayerMessages(frm);
  EXPECT_EQ(QueueTexts(frm), QStringList({"1:bad/Simple"}));
  EXPECT_TRUE(ShowsLook(frm, kIdleLook));
  EXPECT_TRUE(modVariables::sErrorText.contains("TurnOffPlayerMessages"));
}

}  // namespace
}  // namespace player_test
