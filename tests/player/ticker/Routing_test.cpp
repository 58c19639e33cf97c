// Where AddNewMessage puts a message, by priority, type and what the ticker
// does at that moment: shown at once, queued next or last, or ignored.
#include "player/support/PlayerFixture.h"
#include "player/ticker/TickerLooks.h"
#include "player/ticker/TickerSupport.h"
#include "frame/Messages.h"

namespace player_test {
namespace {

using player::ticker::AddNewMessage;
using player::ticker::MessageArgs;

// One row of the routing table: what arrives (priority and type), whether a display is on show,
// and where the message should end up.
struct Route {
  const char* name;
  int priority;
  const char* type;
  bool scrolling;            // a queued display is on show when the message arrives
  QStringList queueAfter;    // Num:Message/Type, head first
  bool showsAtOnce;          // the ticker text is the new message
};

class RoutingTest : public PlayerTest, public testing::WithParamInterface<Route> {};

TEST_P(RoutingTest, PutsTheMessageWhereItsPriorityAndTypeSay) {
  const Route& r = GetParam();
  player::frmPlayer& frm = Load();
  // A priority-3 message queued first gives each case a row to land in front of or behind.
  AddNewMessage(frm, Simple("waiting", 3, 7));
  if (r.scrolling) {
    // The ASSERT below checks that these two calls together leave a display on show.
    player::ticker::StartNewMessage(frm);
    player::ticker::TimerMessages_Timer(frm);  // the head's display starts
    ASSERT_TRUE(frm.bScrollMessage);
  }
  // Wait 4 is used in every case; only priority and type vary.
  MessageArgs m = Simple("new", r.priority, 4);
  m.sType = QString::fromLatin1(r.type);
  AddNewMessage(frm, m);
  EXPECT_EQ(QueueTexts(frm), r.queueAfter);
  // Compares whether the caption became "new" with the expected flag, so it catches both a missed
  // show and a wrong one.
  EXPECT_EQ(frm.lblMessage->Caption() == "new", r.showsAtOnce);
}

// The queue as it was, holding only the waiting row: the new message was shown at once or dropped.
const QStringList kWaiting = {"1:waiting/Simple"};

// Reading the table: priority 1 Simple shows at once. Priority 1 with Player1 or Player2 puts a
// MESSAGE row of that type at the head, numbered 1. "Banner" at priority 1 is dropped. Priority 2
// goes to the head when idle but behind a display on show. Priority 3 goes last. Priorities 0, 4
// and -1 are ignored.
INSTANTIATE_TEST_SUITE_P(
    Table, RoutingTest,
    testing::Values(
        Route{"ImmediateIdle", 1, "Simple", false, kWaiting, true},
        Route{"ImmediateOverDisplay", 1, "Simple", true, kWaiting, true},
        Route{"DeckIdle", 1, "Player1", false, {"1:MESSAGE/Player1", "1:waiting/Simple"}, false},
        Route{"DeckOverDisplay", 1, "Player2", true, {"1:MESSAGE/Player2", "1:waiting/Simple"}, false},
        Route{"UnknownTypeNow", 1, "Banner", false, kWaiting, false},
        Route{"NextWhileIdleGoesToTheHead", 2, "Simple", false, {"1:new/Simple", "2:waiting/Simple"}, false},
        Route{"NextBehindTheDisplay", 2, "Simple", true, {"1:waiting/Simple", "2:new/Simple"}, false},
        Route{"LastIdle", 3, "Simple", false, {"1:waiting/Simple", "2:new/Simple"}, false},
        Route{"LastOverDisplay", 3, "Simple", true, {"1:waiting/Simple", "2:new/Simple"}, false},
        Route{"PriorityZero", 0, "Simple", false, kWaiting, false},
        Route{"PriorityFour", 4, "Simple", true, kWaiting, false},
        Route{"PriorityNegative", -1, "Simple", false, kWaiting, false}),
    [](const testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

// Traced: the queued 12 sets the limit, the queued 3 replaces it, and the immediate 40 leaves it
// at 3.
TEST_F(RoutingTest, QueuedMessagesSetTheIdleWaitAndImmediateOnesDoNot) {
  player::frmPlayer& frm = Load();
  AddNewMessage(frm, Simple("later", 3, 12));
  EXPECT_EQ(frm.iNoMessageMax, 12);
  AddNewMessage(frm, Simple("next", 2, 3));
  EXPECT_EQ(frm.iNoMessageMax, 3);
  AddNewMessage(frm, Simple("now", 1, 40));
  EXPECT_EQ(frm.iNoMessageMax, 3);
}

TEST_F(RoutingTest, AnImmediateMessageTakesTheTickerWithItsLookColourAndAlignment) {
  player::frmPlayer& frm = Load();
  // Simple gives sub-type "Crit" with centring on, so this message should show red and centred.
  MessageArgs m = Simple("Auto-DJ disabled", 1);
  m.bBlink = true;
  AddNewMessage(frm, m);
  EXPECT_TRUE(frm.bScrollMessage);
  EXPECT_FALSE(frm.bNoMessage);
  EXPECT_EQ(frm.iScrollTimes, 1);
  EXPECT_EQ(frm.iScrollTimesMax, 2);
  EXPECT_TRUE(frm.bMessageBlink);
  EXPECT_TRUE(player::ticker::ShowsLook(frm, player::ticker::kPlainLook));
  EXPECT_EQ(frm.picMessHolder().Left(), 225);
  EXPECT_TRUE(frm.picMessHolder().Visible());
  // The panel starts at the window's height, just below its visible area, so the text can scroll
  // up into view.
  EXPECT_EQ(frm.picMainMessage().Top(), frm.picMessHolder().Height());
  EXPECT_EQ(frm.picMainMessage().Height(), frm.lblMessage->Height());
  EXPECT_EQ(frm.lblMessage->ForeColor(), player::ticker::kRed);
  EXPECT_EQ(frm.lblMessage->Alignment(), controls::vbCenter);

  // Any sub-type other than exactly "Crit", including an empty one and lower-case "crit", shows
  // yellow; turning centring off gives left alignment.
  for (const char* subType : {"Basic", "", "crit"}) {
    MessageArgs other = Simple("x", 1);
    other.sSubType = QString::fromLatin1(subType);
    other.bAlignCenter = false;
    AddNewMessage(frm, other);
    EXPECT_EQ(frm.lblMessage->ForeColor(), player::ticker::kYellow) << subType;
    EXPECT_EQ(frm.lblMessage->Alignment(), controls::vbLeftJustify);
  }
}

TEST_F(RoutingTest, ADeckMessageReplacesAMarkerButNeverAQueuedMessageThatReadsMESSAGE) {
  player::frmPlayer& frm = Load();
  AddNewMessage(frm, Simple("MESSAGE", 3));  // a real message whose text is the word
  // A deck message with wait 0; its text is ignored, since the queue shows the marker text
  // MESSAGE.
  MessageArgs deck = Simple("Message", 1, 0);
  deck.sType = "Player1";
  AddNewMessage(frm, deck);
  // The marker goes in front; the rows behind keep their numbers.
  EXPECT_EQ(QueueTexts(frm), QStringList({"1:MESSAGE/Player1", "1:MESSAGE/Simple"}));
  deck.sType = "Player2";
  AddNewMessage(frm, deck);  // the marker of deck 1 gives way, nothing else
  EXPECT_EQ(QueueTexts(frm), QStringList({"1:MESSAGE/Player2", "1:MESSAGE/Simple"}));
  // After a deck message, bMessageClick is set.
  EXPECT_TRUE(frm.bMessageClick);
}

TEST_F(RoutingTest, MessagesOfOtherSubsystemsReachTheTickerThroughTheFrame) {
  player::frmPlayer& frm = Load();
  // A basic message from the frame shows at once, the same as a priority-1 Simple message.
  frame::AddNewBasicMessage("Player 1 Keys Are Locked");
  EXPECT_EQ(frm.lblMessage->Caption(), "Player 1 Keys Are Locked");
  const double top = frm.picMainMessage().Top();
  player::ticker::TimerMessages_Timer(frm);  // the next display tick moves it
  // One display tick moves the panel up by 10.
  EXPECT_EQ(frm.picMainMessage().Top(), top - 10);
  // Priority 2 while a message is on show, so it is queued at the head of an otherwise empty
  // queue.
  frame::AddNewMessage("New Songs Added to Watch Folder.", "Simple", true, true, "Crit", 2, 10, true);
  EXPECT_EQ(QueueTexts(frm), QStringList({"1:New Songs Added to Watch Folder./Simple"}));
  // The sub-items keep the call's arguments: 3 and 4 hold the two flags, 6 the priority and 7 the
  // wait.
  EXPECT_EQ(frm.lvwMessages.ListItems(1).SubItems(3), "True");
  EXPECT_EQ(frm.lvwMessages.ListItems(1).SubItems(4), "True");
  EXPECT_EQ(frm.lvwMessages.ListItems(1).SubItems(6), "2");
  EXPECT_EQ(frm.lvwMessages.ListItems(1).SubItems(7), "10");
}

}  // namespace
}  // namespace player_test
