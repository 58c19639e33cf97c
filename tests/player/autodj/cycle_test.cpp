// The unattended cycle end to end: Auto-DJ switched on with both decks
// loaded plays the bound list's songs in turn, cross-fading each pair on
// the manual output, and tops the list up from the Library once it falls
// below three rows.
#include "player/autodj/AutoDJTest.h"
#include "player/decks/Deck.h"

namespace player_test {
namespace {

TEST_F(AutoDJTest, PlaysTheBoundListInTurnCrossfadingEachPairAndTopsItUp) {
  AddSongs(frm->lvwFull(), QStringLiteral("library"), 20);
  const std::vector<QString> list = AddSongs(frm->lvwAutoDJList(), QStringLiteral("list"), 3);
  ASSERT_TRUE(LoadDeck(1, Song("loop.mp3", "first.mp3")));
  ASSERT_TRUE(LoadDeck(2, Song("loop.mp3", "second.mp3")));
  // A fade of the last second, the incoming deck started as the outgoing
  // song ends; the list taken from the top.
  modVariables::iFadeTime = 1;
  modVariables::iFadePlay = 0;
  modVariables::iCrossSpeed = 2;
  frm->cboSongInfo(6).setListIndex(1);

  Click(frm->lblPlayer1Play(9));
  ToggleAutoDJ();
  ASSERT_TRUE(modVariables::bAutoDJ);

  // Which song each deck starts, in order, and whether the crossfader was
  // seen between the decks while both played.
  std::vector<QString> started;
  std::array<bool, 2> wasPlaying{true, false};
  bool crossfadedTo2 = false, crossfadedTo1 = false;
  int lowestListRows = 3;
  Run(30, [&] {
    for (int deck : {1, 2}) {
      const bool now = Playing(deck);
      if (now && !wasPlaying[deck - 1]) started.push_back(player::decks::DeckOf(*frm, deck).s.sFilename);
      wasPlaying[deck - 1] = now;
    }
    if (Playing(1) && Playing(2)) {
      crossfadedTo2 |= modVariables::bFadeToP2 && modVariables::iCrossfade > 0;
      crossfadedTo1 |= modVariables::bFadeToP1 && modVariables::iCrossfade < 0;
    }
    lowestListRows = std::min(lowestListRows, frm->lvwAutoDJList().ListItems.Count());
  });

  ASSERT_GE(started.size(), 4u);
  EXPECT_EQ(started[0], TempFolder() + "second.mp3");
  EXPECT_EQ(started[1], list[0]);
  EXPECT_EQ(started[2], list[1]);
  EXPECT_EQ(started[3], list[2]);
  EXPECT_TRUE(crossfadedTo2);
  EXPECT_TRUE(crossfadedTo1);
  EXPECT_TRUE(modVariables::bAutoDJ);
  // The third song's row left the list with two rows to spare; the top-up
  // then brought ten Library songs, which the list gives from now on.
  EXPECT_EQ(lowestListRows, 2);
  EXPECT_GT(frm->lvwAutoDJList().ListItems.Count(), 3);
  EXPECT_TRUE(frm->lvwAutoDJList().ListItems(1).SubItems(2).startsWith(QStringLiteral("library")));
  EXPECT_EQ(frm->lvwAutoDJList().ListItems(1).Text(), QStringLiteral("1"));
}

}  // namespace
}  // namespace player_test
