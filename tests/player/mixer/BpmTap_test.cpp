// Tapping a deck's tempo: which taps count, the run's mean on the digits and
// as the deck's BPM, the shared ring of beat intervals and its timer.
#include <QLocale>

#include "player/mixer/TempoTest.h"

namespace player_test {
namespace {

using BpmTapTest = TempoTest;

// Two taps `seconds` apart after a pause: whether the second one counts.
struct IntervalCase {
  double seconds;
  bool kept;
};

TEST_F(BpmTapTest, OnlyTapsSixtyToThreeHundredBpmApartJoinTheRun) {
  OnDeck(1);
  for (IntervalCase c : {IntervalCase{1.0, true}, {1.1, false}, {0.15, false}, {0.25, true}, {0.5, true}}) {
    SCOPED_TRACE(c.seconds);
    Run(1, c.seconds, 1);
    EXPECT_EQ(modFunctions::lngTapCount, c.kept ? 1 : 0);
    EXPECT_EQ(modFunctions::lngTapSum, c.kept ? std::lround(60 / c.seconds) : 0);
    EXPECT_EQ(BPMDigits(1), "0000");
  }
}

TEST_F(BpmTapTest, SevenTapsHalfASecondApartShow120AndTakeItAsTheDecksBpm) {
  OnDeck(1);
  Run(1, 0.5, 5);
  // Five accepted taps: nothing shown yet, and the deck has no BPM for its lights.
  EXPECT_EQ(BPMDigits(1), "0000");
  EXPECT_EQ(frm->DeckP1.iBPM, 0);
  EXPECT_EQ(Frame(1), player::mixer::kBeatOff);
  EXPECT_EQ(frm->TimerBeatP1.Interval(), 0);
  Tap(1, 0.5);
  EXPECT_EQ(BPMDigits(1), "1200");
  EXPECT_DOUBLE_EQ(frm->DeckP1.iBPM, 120.0);
  EXPECT_DOUBLE_EQ(modVariables::dblTapBPM, 120.0);
  EXPECT_EQ(modVariables::iTapPlayer, 1);
  EXPECT_FALSE(modVariables::bTapDone);
}

TEST_F(BpmTapTest, EachAcceptedTapIsTakenToAWholeNumberSoSixTapsAt120Point4Give120) {
  OnDeck(1);
  Run(1, 60.0 / 120.4, 6);
  EXPECT_EQ(modFunctions::lngTapSum, 720);
  EXPECT_EQ(BPMDigits(1), "1200");
  EXPECT_DOUBLE_EQ(frm->DeckP1.iBPM, 120.0);
}

TEST_F(BpmTapTest, AMeanOf230IsShownButNotTaken) {
  OnDeck(1);
  Run(1, 0.5, 6);
  ASSERT_DOUBLE_EQ(frm->DeckP1.iBPM, 120.0);
  Run(1, 60.0 / 230, 6);
  EXPECT_EQ(BPMDigits(1), "2300");
  EXPECT_DOUBLE_EQ(frm->DeckP1.iBPM, 120.0);
  EXPECT_DOUBLE_EQ(modVariables::dblTapBPM, 120.0);
}

TEST_F(BpmTapTest, ARunGoesOnAcrossMidnight) {
  OnDeck(1);
  clock.SetNow(QDateTime(QDate(2026, 12, 13), QTime(23, 59, 57)));
  Run(1, 0.5, 6);  // the wall clock passes 00:00:00 during the run
  EXPECT_EQ(clock.Now().date(), QDate(2026, 12, 14));
  EXPECT_EQ(modFunctions::lngTapCount, 6);
  EXPECT_DOUBLE_EQ(frm->DeckP1.iBPM, 120.0);
}

TEST_F(BpmTapTest, OneKeyPressIsOneTapEvenWhenTheTapIsReachedTwice) {
  OnDeck(1);
  Run(1, 0.5, 6);
  const int slot = frm->iBPMTapLenNum;
  // A deck cued on the headphones is heard on two channels: a key filter
  // asking both reaches the tap twice for the same press.
  Tap(1, 0.5);
  Tap(1, 0.0);
  EXPECT_EQ(modFunctions::lngTapCount, 7);
  EXPECT_EQ(frm->iBPMTapLenNum, slot % 5 + 1);
  EXPECT_EQ(BPMDigits(1), "1200");
  EXPECT_EQ(frm->TimerBeatP1.Interval(), 500);
}

TEST_F(BpmTapTest, BothDecksTapIntoOneRunAndTheMeanGoesToTheDeckOfTheLatestTap) {
  OnDeck(1);
  OnDeck(2);
  Run(1, 0.5, 3);
  for (int i = 0; i < 3; ++i) Tap(2, 0.5);
  EXPECT_EQ(modFunctions::lngTapCount, 6);
  EXPECT_EQ(BPMDigits(2), "1200");
  EXPECT_DOUBLE_EQ(frm->DeckP2.iBPM, 120.0);
  EXPECT_EQ(frm->DeckP1.iBPM, 0);
  EXPECT_EQ(modVariables::iTapPlayer, 2);
}

TEST_F(BpmTapTest, ADeckWithoutASongIgnoresTheTap) {
  Tap(1, 5);
  Tap(1, 0.5);
  EXPECT_EQ(modFunctions::lngTapCount, 0);
  EXPECT_EQ(modFunctions::sngThisTap, 0);
}

TEST_F(BpmTapTest, TheRingAveragesTheLastFiveIntervalsAPauseIncluded) {
  OnDeck(1);
  Run(1, 0.5, 9);  // the ring step runs from the sixth accepted tap: 4 slots of 500 ms
  ASSERT_EQ(frm->iBPMTapHighest, 4);
  ASSERT_EQ(frm->iBPMTapLenNum, 5);
  EXPECT_EQ(frm->TimerBeatP1.Interval(), 500);
  Tap(1, 10.0);  // refused, a new run; its pause still goes into slot 5
  EXPECT_EQ(BPMDigits(1), "0000");
  EXPECT_EQ(frm->TimerBeatP1.Interval(), 2400);
  EXPECT_EQ(frm->iBPMTapHighest, 5);
  EXPECT_EQ(frm->iBPMTapLenNum, 1);
  // The ring goes round: each later step still divides by five, the pause
  // leaves it with the fifth step after it, and the lights keep the beat.
  const int intervals[] = {2400, 2400, 2400, 2400, 500};
  for (int interval : intervals) {
    Tap(1, 0.5);
    EXPECT_EQ(frm->TimerBeatP1.Interval(), interval);
    EXPECT_EQ(frm->iBPMTapHighest, 5);
  }
}

TEST_F(BpmTapTest, TheTappedBpmIsWrittenWithAPointWhateverTheDesktopsLocale) {
  const QLocale old;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  OnDeck(1);
  Run(1, 60.0 / 128.3, 6);
  QLocale::setDefault(old);
  EXPECT_EQ(BPMDigits(1), "1280");
  EXPECT_EQ(player::mixer::BpmText(128.3), "128.3");
  EXPECT_EQ(player::mixer::BpmText(128), "128");
}

}  // namespace
}  // namespace player_test
