// The pitch return on the display tick: each tick moves the deck's rate one
// hertz towards 44100 Hz, the return ends in the tick that finds it there,
// and a deck cued on the headphones waits.
#include "player/mixer/MixerTest.h"

namespace player_test {
namespace {

using PitchReturnTest = MixerTest;

struct ReturnCase {
  int deck;
  float start;
  int ticks;  // ticks until the rate stands at 44100 Hz
};

TEST_F(PitchReturnTest, EachTickMovesOneHertzAndTheReturnEndsOnArrival) {
  LoadDeck(1);
  LoadDeck(2);
  for (ReturnCase c : {ReturnCase{1, 44110, 10}, {2, 44090, 10}, {1, 44100, 0}, {2, 44103, 3}}) {
    SCOPED_TRACE(testing::Message() << "deck " << c.deck << " from " << c.start);
    bool& on = c.deck == 1 ? frm->DeckP1.bPitchReturn : frm->DeckP2.bPitchReturn;
    PitchTo(c.deck - 1, c.start);
    ASSERT_EQ(Hz(c.deck), int(c.start));
    on = true;
    for (int i = 1; i <= c.ticks; ++i) {
      frm->TimerScrollTitles_Timer();
      ASSERT_EQ(Hz(c.deck), int(c.start) + (c.start > 44100 ? -i : i)) << "tick " << i;
      EXPECT_TRUE(on);
    }
    frm->TimerScrollTitles_Timer();  // finds 44100: the return ends, nothing moves
    EXPECT_EQ(Hz(c.deck), 44100);
    EXPECT_FALSE(on);
    EXPECT_DOUBLE_EQ(c.deck == 1 ? frm->iP1PitchY : frm->iP2PitchY, 42800);
    EXPECT_EQ(frm->lblPitch(c.deck - 1).Caption(), "0 %");
    frm->TimerScrollTitles_Timer();
    EXPECT_EQ(Hz(c.deck), 44100);
  }
}

TEST_F(PitchReturnTest, ADeckOnTheHeadphonesWaitsAndAnEmptyDeckEndsItsReturn) {
  LoadDeck(1);
  PitchTo(0, 44150);
  frm->DeckP1.bPitchReturn = true;
  modVariables::bHPOnP1 = true;
  for (int i = 0; i < 3; ++i) frm->TimerScrollTitles_Timer();
  modVariables::bHPOnP1 = false;
  EXPECT_EQ(Hz(1), 44150);
  EXPECT_TRUE(frm->DeckP1.bPitchReturn);
  frm->TimerScrollTitles_Timer();
  EXPECT_EQ(Hz(1), 44149);

  // Deck 2 holds no song: no rate to read, so the return stops at once
  // rather than being stepped on every tick for ever.
  frm->DeckP2.bPitchReturn = true;
  frm->TimerScrollTitles_Timer();
  EXPECT_FALSE(frm->DeckP2.bPitchReturn);
}

}  // namespace
}  // namespace player_test
