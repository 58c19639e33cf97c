// The padlocks of the decks' hot keys.
#include "player/decks/DeckTest.h"
#include "player/decks/PlayPause.h"

namespace player_test {
namespace {

using KeyLockTest = DeckTest;

TEST_F(KeyLockTest, PadlockLocksAndFreesAPlayingDeckOnly) {
  for (int deck : {1, 2}) {
    SCOPED_TRACE(deck);
    const int padlock = deck == 1 ? 150 : 152;
    const player::decks::Deck d = player::decks::DeckOf(*frm, deck);
    // Empty, then paused: nothing, and no message.
    Click(frm->picPLMenu()(padlock));
    ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, deck == 1, Song("deck.mp3"), false));
    Click(frm->picPLMenu()(padlock));
    EXPECT_FALSE(d.bLocked);
    EXPECT_TRUE(MessageTexts().empty());
    // Playing: locked, then freed for the song.
    deck == 1 ? player::decks::PlayP1(*frm) : player::decks::PlayP2(*frm);
    Click(frm->picPLMenu()(padlock));
    EXPECT_TRUE(d.bLocked);
    EXPECT_FALSE(d.bUnlocked);
    EXPECT_EQ(ButtonPicture(padlock), 211);
    Click(frm->picPLMenu()(padlock));
    EXPECT_FALSE(d.bLocked);
    EXPECT_TRUE(d.bUnlocked);
    EXPECT_EQ(ButtonPicture(padlock), 209);
    EXPECT_EQ(MessageTexts(), (std::vector<QString>{QStringLiteral("Player %1 Keys Locked").arg(deck),
                                                   QStringLiteral("Player %1 Keys Un-Locked").arg(deck)}));
    // A stop returns the deck to the fresh state.
    deck == 1 ? player::decks::StopPlayer1(*frm, true) : player::decks::StopPlayer2(*frm, true);
    EXPECT_FALSE(d.bUnlocked);
    messages.clear();
  }
}

// With the song on the headphones and playing there, the padlock works.
TEST_F(KeyLockTest, PadlockOfACuedDeckFollowsTheHeadphones) {
  modVariables::iHPDevice = 3;
  modVariables::iP1Device = 1;
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, Song("deck.mp3"), false));
  Click(frm->picPLMenu()(153));
  ASSERT_TRUE(modVariables::bHPOnP1);
  player::decks::PlayP1(*frm);
  Click(frm->picPLMenu()(150));
  EXPECT_TRUE(modVariables::bP1Locked);
}

}  // namespace
}  // namespace player_test
