// The help pool the idle ticker draws from, its draw, and the ticker reset
// that ends every display.
#include <set>

#include "platform/Random.h"
#include "player/support/PlayerFixture.h"
#include "player/ticker/RandomHelp.h"
#include "player/ticker/TickerSupport.h"
#include "player/window/PlayerVariables.h"

namespace player_test {
namespace {

// Sets randomHelp before each test runs, so every Load in this suite starts with it on.
class RandomHelpTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    randomHelp = true;
  }
};
using player::ticker::MessageCell;

TEST_F(RandomHelpTest, TheLoadFillsThePoolWithTheSixHelpTexts) {
  player::frmPlayer& frm = Load();
  player::ticker::LoadRandomMessageList(frm);  // a second fill rebuilds the same six
  controls::ListView& pool = frm.lvwRandomMessages;
  ASSERT_EQ(pool.ListItems.Count(), 6);
  // Each count includes the heading and the blank line under it. Row 5 has 3 lines: the heading,
  // "", and its one help sentence.
  const int lines[] = {14, 6, 17, 6, 3, 7};  // searches first, sorting last
  const char* third[] = {"You have the ability for 5 searches.",
                         "You can simply load a song into either players by using keyboard keys!",
                         "Here are some keyboard shortcuts that save time!",
                         "Each song in your library has song information saved just for that file!",
                         "While editing MP3 Information you can quickly save information by pressing the 'Enter' key!",
                         "Velmora allow easy sorting within playlists!"};
  for (int row = 1; row <= 6; ++row) {
    const QString message = MessageCell(pool, row, player::ticker::kMessage);
    const QStringList split = message.split("\r\n");
    EXPECT_EQ(split.size(), lines[row - 1]) << row;
    EXPECT_EQ(split.value(0), "Velmora - Random Help:");
    EXPECT_EQ(split.value(1), "");
    EXPECT_EQ(split.value(2), third[row - 1]);
    // A trailing CR LF would give split an extra empty piece, so every count above would be one
    // higher.
    EXPECT_FALSE(message.endsWith("\n")) << row;
    EXPECT_EQ(pool.ListItems(row).Text(), "1");
    QStringList cells;
    // Reads the columns from kType through kBlink in enum order; the int loop needs the cast back
    // to MessageColumn.
    for (int c = player::ticker::kType; c <= player::ticker::kBlink; ++c)
      cells << MessageCell(pool, row, static_cast<player::ticker::MessageColumn>(c));
    EXPECT_EQ(cells, QStringList({"Simple", "False", "False", "Basic", "3", "10", "False"})) << row;
    EXPECT_NE(pool.ListItems(row).ForeColor(), 0xff0000) << row;
  }
  EXPECT_TRUE(MessageCell(pool, 4, player::ticker::kMessage)
                  .endsWith("held in the 'Song Info' files for Velmora to keep track of information you may want!"));
}

TEST_F(RandomHelpTest, AddOneRandomPutsItsRowOnTop) {
  player::frmPlayer& frm = Load();
  // The checks below show how the fields land: the third (true) becomes kAlignment "True", the
  // last becomes kBlink "True", and 2 becomes kPriority.
  player::ticker::AddOneRandom(frm, {"New help", "Simple", true, false, "Basic", 2, 10, true});
  controls::ListView& pool = frm.lvwRandomMessages;
  // The six rows from the load plus the new one. The new row takes row 1, so the searches text
  // moves down to row 2.
  ASSERT_EQ(pool.ListItems.Count(), 7);
  EXPECT_EQ(MessageCell(pool, 1, player::ticker::kMessage), "New help");
  EXPECT_EQ(MessageCell(pool, 1, player::ticker::kAlignment), "True");
  EXPECT_EQ(MessageCell(pool, 1, player::ticker::kBlink), "True");
  EXPECT_EQ(MessageCell(pool, 1, player::ticker::kPriority), "2");
  EXPECT_TRUE(MessageCell(pool, 2, player::ticker::kMessage).contains("5 searches"));
  // Filling the pool leaves the message on show as it is: blinking, red.
  frm.bMessageBlink = true;
  frm.lblMessage->setForeColor(255);
  // A second add while a message is on show, to check that adding to the pool leaves the label's
  // blink and colour alone.
  player::ticker::AddOneRandom(frm, {"Still", "Simple", false, false, "Basic", 3, 10, false});
  EXPECT_EQ(pool.ListItems.Count(), 8);
  EXPECT_TRUE(frm.bMessageBlink);
  EXPECT_EQ(frm.lblMessage->ForeColor(), 255);
}

TEST_F(RandomHelpTest, EachHelpTextIsShownOnceBeforeAnyAgain) {
  player::frmPlayer& frm = Load();
  // The idle ticker may have drawn one already while the load let events run.
  player::ticker::LoadRandomMessageList(frm);
  // Six draws per cycle must give six different texts, so no text repeats until all have been
  // drawn. The second and third cycles check that the pool starts over once it has been used up.
  for (int cycle = 0; cycle < 3; ++cycle) {
    std::set<QString> queued;
    for (int i = 0; i < 6; ++i) {
      // Clearing the queue before each draw keeps the drawn row at index 1, where the checks read
      // it.
      frm.lvwMessages.ListItems.Clear();
      player::ticker::GenerateRandomMessage(frm);
      ASSERT_EQ(frm.lvwMessages.ListItems.Count(), 1);
      queued.insert(MessageCell(frm.lvwMessages, 1, player::ticker::kMessage));
      EXPECT_EQ(MessageCell(frm.lvwMessages, 1, player::ticker::kType), "Simple");
    }
    EXPECT_EQ(queued.size(), 6u) << cycle;
  }
}

TEST_F(RandomHelpTest, APoolOfOneRowQueuesItEveryTimeAndAnEmptyPoolNothing) {
  player::frmPlayer& frm = Load();
  // Both lists are emptied, so the first draw below runs against an empty pool.
  frm.lvwRandomMessages.ListItems.Clear();
  frm.lvwMessages.ListItems.Clear();
  player::ticker::GenerateRandomMessage(frm);
  EXPECT_EQ(frm.lvwMessages.ListItems.Count(), 0);
  player::ticker::AddOneRandom(frm, {"Only", "Simple", false, false, "Basic", 3, 10, false});
  for (int i = 0; i < 3; ++i) {
    frm.lvwMessages.ListItems.Clear();
    player::ticker::GenerateRandomMessage(frm);
    ASSERT_EQ(frm.lvwMessages.ListItems.Count(), 1);
    EXPECT_EQ(MessageCell(frm.lvwMessages, 1, player::ticker::kMessage), "Only");
  }
}

// A bound under 1 has no answer; the draw used to loop for ever.
TEST_F(RandomHelpTest, GetRandomIndexStaysInItsRangeAndReturnsZeroWithoutOne) {
  for (double bound : {0.0, 0.5, -3.0}) EXPECT_EQ(player::ticker::GetRandomIndex(bound), 0) << bound;
  // A bound of 1 always gives 1, so the result runs from 1 up to the bound inclusive.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(player::ticker::GetRandomIndex(1), 1);
  std::map<int, int> seen;
  // 6000 draws over six values should give about 1000 each. Each count must fall within 150 of
  // that, and all six values must appear.
  for (int i = 0; i < 6000; ++i) ++seen[player::ticker::GetRandomIndex(6)];
  ASSERT_EQ(seen.size(), 6u);
  for (auto [value, count] : seen) {
    EXPECT_GE(value, 1);
    EXPECT_LE(value, 6);
    EXPECT_NEAR(count, 1000, 150) << value;
  }
}

// The ticker reset: the display on show leaves the queue, the next row's
// wait (or 60) becomes the idle count's limit.
TEST_F(RandomHelpTest, TheTickerResetWithNoneOneAndThreeRowsQueued) {
  player::frmPlayer& frm = Load();
  // rows is how many messages are queued before the reset, leftAfter is the queue size after it,
  // and limit is the expected iNoMessageMax.
  struct Case {
    int rows;
    int leftAfter;
    int limit;
  } cases[] = {{0, 0, 60}, {1, 0, 60}, {3, 2, 12}};
  for (const Case& k : cases) {
    // Resets first, so no display or flag from the previous case carries over.
    player::ticker::TurnOffPlayerMessages(frm);
    frm.lvwMessages.ListItems.Clear();
    for (int i = 1; i <= k.rows; ++i) player::ticker::AddNewMessage(frm, Simple(QString("m%1").arg(i), 3, 10 + i));
    // A display can only start when a row exists, and bNoMessage is cleared before it starts.
    if (k.rows > 0) {
      frm.bNoMessage = false;
      player::ticker::StartHeadDisplay(frm);
    }
    player::ticker::TurnOffPlayerMessages(frm);
    EXPECT_EQ(frm.lvwMessages.ListItems.Count(), k.leftAfter) << k.rows;
    EXPECT_EQ(frm.iNoMessageMax, k.limit) << k.rows;
    EXPECT_TRUE(frm.bNoMessage);
    EXPECT_FALSE(frm.bScrollMessage);
    if (k.leftAfter > 0) {
      // m2 was queued as number 2; after the head leaves, the rows are renumbered from 1.
      EXPECT_EQ(frm.lvwMessages.ListItems(1).Text(), "1");
    }
  }
}

}  // namespace
}  // namespace player_test
