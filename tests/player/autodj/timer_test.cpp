// The Auto-DJ's 400 ms tick on the manual output: the medium fade's
// timeline at the default times, and Auto-Fade's run from a full fader.
#include "player/autodj/AutoDJTest.h"
#include "player/decks/Deck.h"

namespace player_test {
namespace {

class TimerTest : public AutoDJTest {
 protected:
  // Deck 1's remaining whole seconds as the tick counts them.
  long Remaining1() {
    const player::decks::Deck d = player::decks::DeckOf(*frm, 1);
    return std::lround(Engine(1).Stream_GetLengthMs(d.lngStream) / 1000.0) -
           std::lround(Engine(1).Stream_GetTime(d.lngStream) / 1000.0);
  }
};

// FADETIME 20, FADEPLAY 10, "Med": the fade starts at 20 remaining seconds
// one step (9) from the centre, deck 2 starts at 10, and the 29th tick of
// the fade reaches 255, where the fast tick pauses deck 1 at its cue with
// its song not yet over and puts the crossfader next to the centre.
TEST_F(TimerTest, TheMediumFadeStartsAtTwentyStartsDeckTwoAtTenAndEndsAtItsTwentyNinthTick) {
  AddSongs(frm->lvwFull(), QStringLiteral("library"), 3);
  AddSongs(frm->lvwAutoDJList(), QStringLiteral("list"), 3);
  ASSERT_TRUE(LoadDeck(1, Song("song25s.mp3")));
  // Deck 2 waits with more than FADETIME to go: a shorter song there would
  // start a fade towards deck 1 at the first tick, playing or not.
  ASSERT_TRUE(LoadDeck(2, Song("song25s.mp3", "incoming.mp3")));
  ASSERT_EQ(modVariables::iFadeTime, 20);
  ASSERT_EQ(modVariables::iFadePlay, 10);
  frm->cboSongInfo(7).setListIndex(1);
  modVariables::iCrossSpeed = frm->cboSongInfo(7).ListIndex();
  Click(frm->lblPlayer1Play(9));
  ToggleAutoDJ();
  ASSERT_TRUE(modVariables::bAutoDJ);

  long fadeTicks = 0, remainingAtStart = -1, remainingAtDeck2 = -1;
  int firstStep = 0, lastStep = 0;
  bool handedOver = false;
  Run(17, [&] {
    if (handedOver) return;
    const bool autoTick = slice_ % 40 == 0;
    if (autoTick && modVariables::bFadeToP2) {
      if (++fadeTicks == 1) {
        remainingAtStart = Remaining1();
        firstStep = modVariables::iCrossfade;
      }
      lastStep = modVariables::iCrossfade;
    }
    if (remainingAtDeck2 < 0 && Playing(2)) remainingAtDeck2 = Remaining1();
    if (fadeTicks > 0 && !modVariables::bFadeToP2) handedOver = true;
  });

  EXPECT_EQ(remainingAtStart, 20);
  EXPECT_EQ(firstStep, 9);
  EXPECT_EQ(remainingAtDeck2, 10);
  ASSERT_TRUE(handedOver);
  EXPECT_EQ(fadeTicks, 29);
  EXPECT_EQ(lastStep, 255);
  const player::decks::Deck d1 = player::decks::DeckOf(*frm, 1);
  EXPECT_TRUE(Paused(1, d1.lngChannel));
  EXPECT_EQ(Time(1, d1.lngStream), std::lround(d1.s.CuePresetTime));
  EXPECT_TRUE(Playing(2));
  EXPECT_EQ(frm->iCrossfadeX, 1 - 30);
  EXPECT_TRUE(modVariables::bAutoDJNextPending);
  EXPECT_EQ(modVariables::iAutoDJNextPlayer, 1);
}

// "Crossfade to Player 2" from deck 2's options while deck 1 has 24 s to
// go: the fade runs at once, and deck 2 starts FADETIME - FADEPLAY seconds
// later, as it would after a fade the Auto-DJ started itself.
TEST_F(TimerTest, AHandCrossfadeStartsTheIncomingDeckAsLongAfterTheClickAsAnAutomaticOne) {
  AddSongs(frm->lvwFull(), QStringLiteral("library"), 3);
  AddSongs(frm->lvwAutoDJList(), QStringLiteral("list"), 3);
  ASSERT_TRUE(LoadDeck(1, Song("song25s.mp3")));
  ASSERT_TRUE(LoadDeck(2, Song("song25s.mp3", "incoming.mp3")));
  Click(frm->lblPlayer1Play(9));
  ToggleAutoDJ();
  ASSERT_TRUE(modVariables::bAutoDJ);
  Run(1);
  const long atClick = Remaining1();
  ASSERT_GT(atClick, modVariables::iFadeTime);
  ClickButton(*frm, 123);  // deck 2's Player Options
  ClickOn(frm->lblFXLabel(18));
  EXPECT_TRUE(modVariables::bFadeToP2);
  long atDeck2 = -1;
  Run(12, [&] {
    if (atDeck2 < 0 && Playing(2)) atDeck2 = Remaining1();
  });
  EXPECT_EQ(atDeck2, atClick - (modVariables::iFadeTime - modVariables::iFadePlay));
  EXPECT_GT(modVariables::iCrossfade, 0);
}

// Auto-Fade from a full fader with the crossfader in the centre: 51 ticks,
// with Auto-DJ off; the deck then waits paused at its cue with its fader
// and volume back at 255.
TEST_F(TimerTest, AutoFadeRunsFiftyOneTicksAndLeavesTheDeckAtItsCueAtFullVolume) {
  ASSERT_TRUE(LoadDeck(1, Song("song25s.mp3")));
  Click(frm->lblPlayer1Play(9));
  ASSERT_EQ(modVariables::iP1Fader, 255);
  ClickButton(*frm, 122);  // deck 1's Player Options
  ASSERT_TRUE(frm->picFXMenu(4).Visible());
  ClickOn(frm->lblFXLabel(11));
  EXPECT_FALSE(frm->picFXMenu(4).Visible());
  ASSERT_TRUE(frm->bAutoFade);
  for (int tick = 1; tick <= 50; ++tick) player::autodj::TimerAutoDJ_Timer(*frm);
  EXPECT_TRUE(frm->bAutoFade);
  EXPECT_EQ(modVariables::iP1Fader, 5);
  player::autodj::TimerAutoDJ_Timer(*frm);
  EXPECT_FALSE(frm->bAutoFade);
  const player::decks::Deck d = player::decks::DeckOf(*frm, 1);
  EXPECT_TRUE(Paused(1, d.lngChannel));
  EXPECT_EQ(Time(1, d.lngStream), std::lround(d.s.CuePresetTime));
  EXPECT_EQ(modVariables::iP1Fader, 255);
  EXPECT_EQ(modVariables::iP1Volume, 255);
}

}  // namespace
}  // namespace player_test
