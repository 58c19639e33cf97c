// Match Bpm: the moving deck's pitch is stepped from 0 % to the BPM
// difference of the two songs, the other deck's own pitch counted in.
#include "audio/SoundState.h"
#include "player/mixer/PitchMatch.h"
#include "player/mixer/Pitch.h"
#include "player/mixer/TempoTest.h"

namespace player_test {
namespace {

class PitchMatchTest : public TempoTest {
 protected:
  void SetUp() override {
    TempoTest::SetUp();
    one = OnDeck(1, "deck.mp3", "one.mp3", false);
    two = OnDeck(2, "deck.mp3", "two.mp3", false);
  }
  // The moving deck's frequency as the pitch slider holds it.
  double Hertz(int deck) const { return (deck == 1 ? frm->iP1PitchY : frm->iP2PitchY) + 1300; }
  QString one, two;
};

struct MatchCase {
  const char* a;       // the moving deck's song's BPM
  const char* b;       // the other deck's
  int otherHertz;      // the other deck's pitch, set with its slider
  int bentHertz;       // its rate bent for a moment (a brake, the jog), 0 none
  double hertz;        // where the moving deck ends
};

// The other deck's pitch counts as its label shows it, in the direction
// its rate goes: a rate bent for a moment is not the pitch the DJ set.
TEST_F(PitchMatchTest, TheMovingDeckEndsWhereItsLabelShowsTheDifference) {
  for (MatchCase c : {MatchCase{"130", "125", 44100, 0, 41897}, {"120", "123.3", 44100, 0, 45554},
                      {"121", "125", 42336, 0, 44100}, {"129", "125", 45864, 0, 44100},
                      {"121", "125", 42336, 43000, 44100}, {"129", "125", 45864, 46500, 44100},
                      {"128.0", "128", 44100, 0, 44100}, {"150", "125", 44100, 0, 33077},
                      {"100", "125", 44100, 0, 55123}}) {
    SCOPED_TRACE(std::string(c.a) + " to " + c.b + " at " + std::to_string(c.otherHertz) + " bent to " +
                 std::to_string(c.bentHertz));
    StoreBPM(one, c.a);
    StoreBPM(two, c.b);
    player::mixer::picPitch_MouseMove(*frm, 1, 1, 0, 75, float(c.otherHertz));
    if (c.bentHertz) player::decks::DeckSound(2).FSOUND_SetFrequency(modVariables::lngP2Channel, c.bentHertz);
    frm->iP1PitchY = 50000;  // anywhere: the match starts from 0 %
    player::mixer::MatchPitchByBPM(*frm, 20);
    EXPECT_EQ(Hertz(1), c.hertz);
  }
  EXPECT_EQ(player::mixer::PitchHundredths(41897), 500);
  EXPECT_EQ(player::mixer::PitchHundredths(45554), -330);
  EXPECT_TRUE(Events().contains("Match Pitch to Player 2"));
}

TEST_F(PitchMatchTest, DeckTwoMatchesDeckOne) {
  StoreBPM(one, "125");
  StoreBPM(two, "130");
  player::mixer::MatchPitchByBPM(*frm, 21);
  EXPECT_EQ(Hertz(2), 41897);
}

// Above the pitch range the match cannot be reached: refused, the moving
// deck left at 0 %.
TEST_F(PitchMatchTest, ADifferenceBeyondTwentyFivePercentIsRefused) {
  for (const char* a : {"150.1", "152", "152.1", "90"}) {
    SCOPED_TRACE(a);
    messages.clear();
    StoreBPM(one, a);
    StoreBPM(two, "125");
    player::mixer::MatchPitchByBPM(*frm, 20);
    EXPECT_EQ(Hertz(1), 44100);
    EXPECT_EQ(MessageTexts(), std::vector<QString>{"Pitch difference is to large!"});
  }
}

TEST_F(PitchMatchTest, RefusalsLeaveThePitchAlone) {
  frm->iP1PitchY = 40000;
  StoreBPM(one, "130");
  // No BPM on the other deck's song.
  player::mixer::MatchPitchByBPM(*frm, 20);
  EXPECT_EQ(MessageTexts().back(), "You need to set the BPM!\r\nUse the Ctrl+Num1 to tap the beat\r\nwhile playing the song.");
  StoreBPM(two, "125");
  // The moving deck plays.
  Play(1);
  player::mixer::MatchPitchByBPM(*frm, 20);
  EXPECT_EQ(MessageTexts().back(), "Cannot match pitch because Player 1 is playing!");
  Play(1, false);
  // The other deck may play.
  Play(2);
  player::mixer::MatchPitchByBPM(*frm, 21);
  EXPECT_EQ(MessageTexts().back(), "Cannot match pitch because Player 2 is playing!");
  EXPECT_EQ(Hertz(1), 41300);
  player::mixer::MatchPitchByBPM(*frm, 20);
  EXPECT_EQ(Hertz(1), 41897);
}

TEST_F(PitchMatchTest, AWmaOnEitherDeckCannotBeMatched) {
  OnDeck(2, "tone.wma", {}, false);
  StoreBPM(one, "130");
  frm->iP1PitchY = 40000;
  player::mixer::MatchPitchByBPM(*frm, 20);
  EXPECT_EQ(MessageTexts().back(),
            "Cannot match pitch because\r\none of the songs loaded is not an MP3 or OGG!\r\n\r\n"
            "If the songs is an MP3 then it can store song information.");
  EXPECT_EQ(Hertz(1), 41300);
}

}  // namespace
}  // namespace player_test
