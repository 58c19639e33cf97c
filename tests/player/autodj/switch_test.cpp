// The Auto-DJ menu's Turn On row: what it refuses and says, and the ten
// Library songs an empty list it takes from is given first.
#include "player/autodj/AutoDJTest.h"
#include "player/views/Membership.h"

namespace player_test {
namespace {

constexpr long kRed = 255;

class SwitchTest : public AutoDJTest {
 protected:
  void LoadBoth() {
    ASSERT_TRUE(LoadDeck(1, Song("loop.mp3", "one.mp3")));
    ASSERT_TRUE(LoadDeck(2, Song("loop.mp3", "two.mp3")));
  }
  bool PanelsShown() { return frm->picPLMenu()(126).Visible() || frm->picPLMenu()(127).Visible(); }
};

// Each refusal says why, leaves Auto-DJ off and adds nothing to the list;
// the refusals for the list end with the switch-off's own notice.
TEST_F(SwitchTest, RefusalsSayWhyAndLeaveAutoDJOff) {
  struct Case {
    const char* name;
    bool deck2Loaded;
    int librarySongs;
    bool bindMostPlayed;
    bool headphonesOn1;
    std::vector<QString> said;
  };
  const QString fewSongs =
      "Auto-DJ NOT Activated!\r\nYou need more than 10 songs in the Library before you can activate Auto-DJ!";
  const QString noSongs =
      "Auto-DJ NOT Activated!\r\nYou need songs in Most Played before you can activate Auto-DJ bound to that "
      "list.\r\nChange the Auto-DJ list or add songs to Most Played";
  const Case cases[] = {
      {"deck 2 empty", false, 20, false, false,
       {"Load the players with songs\r\nbefore turning on Auto-DJ!"}},
      {"an empty Auto-DJ list and ten Library songs", true, 10, false, false, {fewSongs, "Auto-DJ disabled"}},
      {"an empty Most Played", true, 20, true, false, {noSongs, "Auto-DJ disabled"}},
      {"deck 1 on the headphones", true, 20, false, true,
       {"Cannot activate Auto-DJ!\r\nPlayer 1 Headphones are on!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player::decks::UnloadPlayer(*frm, 2);
    if (c.deck2Loaded) {
      ASSERT_TRUE(LoadDeck(2, Song("loop.mp3", "two.mp3")));
    }
    if (player::decks::DeckOf(*frm, 1).s.sFilename.isEmpty()) {
      ASSERT_TRUE(LoadDeck(1, Song("loop.mp3", "one.mp3")));
    }
    frm->lvwFull().ListItems.Clear();
    AddSongs(frm->lvwFull(), QStringLiteral("library"), c.librarySongs);
    frm->lvwAutoDJList().ListItems.Clear();
    modVariables::lvwAutoDJSource = c.bindMostPlayed ? &frm->lvwMostPlayed() : &frm->lvwAutoDJList();
    modVariables::bHPOnP1 = c.headphonesOn1;
    messages.clear();
    ToggleAutoDJ();
    EXPECT_FALSE(modVariables::bAutoDJ);
    EXPECT_EQ(MessageTexts(), c.said);
    EXPECT_EQ(frm->lvwAutoDJList().ListItems.Count(), 0);
    EXPECT_EQ(frm->lvwMostPlayed().ListItems.Count(), 0);
    modVariables::bHPOnP1 = false;
  }
}

// Eleven Library songs are enough: the empty list gets ten of them drawn
// at random, numbered in turn, played ones in red, and the activation
// notice says where they came from.
TEST_F(SwitchTest, AnEmptyListIsFilledWithTenLibrarySongsAndTheNoticeNamesIt) {
  LoadBoth();
  const std::vector<QString> library = AddSongs(frm->lvwFull(), QStringLiteral("library"), 11);
  for (int i : {0, 3, 7}) frm->sSongsPlayedTotal.add(library[i]);
  ToggleAutoDJ();
  ASSERT_TRUE(modVariables::bAutoDJ);
  EXPECT_FALSE(PanelsShown());
  EXPECT_EQ(MessageTexts(), std::vector<QString>{"Auto-DJ Activated\r\nAuto-DJ Playlist is bound to Auto-DJ "
                                                 "List\r\n\r\nNo songs were found in list.\r\nRandomly selected "
                                                 "from library."});
  EXPECT_EQ(Shows(*frm, 125), "imgButtons:27");
  EXPECT_EQ(Shows(*frm, 136), "imgButtons:46");
  controls::ListView& list = frm->lvwAutoDJList();
  ASSERT_EQ(list.ListItems.Count(), 10);
  for (int row = 1; row <= 10; ++row) {
    SCOPED_TRACE(row);
    const controls::ListItem item = list.ListItems(row);
    EXPECT_EQ(item.Text(), QString::number(row));
    const QString path = item.SubItems(6);
    ASSERT_NE(std::find(library.begin(), library.end(), path), library.end());
    EXPECT_EQ(item.SubItems(2), QFileInfo(path).completeBaseName());
    const bool played = frm->sSongsPlayedTotal.contains(path);
    EXPECT_EQ(item.ForeColor() == kRed, played);
    EXPECT_EQ(item.ListSubItems(2).ForeColor() == kRed, played);
  }
  // The switch itself starts no deck and moves nothing.
  EXPECT_FALSE(Playing(1));
  EXPECT_FALSE(Playing(2));
  EXPECT_FALSE(modVariables::bFadeToP1 || modVariables::bFadeToP2);
}

// A bound list with songs is taken as it is, and the notice names it.
TEST_F(SwitchTest, AListWithSongsIsTakenAsItIs) {
  LoadBoth();
  AddSongs(frm->lvwMostPlayed(), QStringLiteral("most"), 1);
  modVariables::lvwAutoDJSource = &frm->lvwMostPlayed();
  ToggleAutoDJ();
  ASSERT_TRUE(modVariables::bAutoDJ);
  EXPECT_EQ(MessageTexts(), std::vector<QString>{"Auto-DJ Activated\r\nAuto-DJ Playlist is bound to Most Played"});
  EXPECT_EQ(frm->lvwMostPlayed().ListItems.Count(), 1);
}

// While Auto-DJ is on, Track Plays shows its grey face through a press, a
// release and the click, and keeps its value; switched off, it shows that
// value again and its next click turns it.
TEST_F(SwitchTest, TrackPlaysStaysGreyAndUnchangedWhileAutoDJIsOn) {
  LoadBoth();
  AddSongs(frm->lvwFull(), QStringLiteral("library"), 11);
  ToggleAutoDJ();
  ASSERT_TRUE(modVariables::bAutoDJ);
  ClickButton(*frm, 8);  // More...
  ASSERT_TRUE(frm->picPLMenu()(136).isVisibleTo(frm));
  Press(*frm, 136);
  EXPECT_EQ(Shows(*frm, 136), "imgButtons:46");
  Release(*frm, 136);
  EXPECT_EQ(Shows(*frm, 136), "imgButtons:46");
  EXPECT_TRUE(modVariables::bAutoDJAllowed) << "the click leaves Track Plays as it was";
  ToggleAutoDJ();
  ASSERT_FALSE(modVariables::bAutoDJ);
  EXPECT_EQ(Shows(*frm, 136), "imgButtons:42");
  ClickButton(*frm, 8);
  ClickButton(*frm, 136);
  EXPECT_FALSE(modVariables::bAutoDJAllowed);
  EXPECT_EQ(Shows(*frm, 136), "imgButtons:44");
}

}  // namespace
}  // namespace player_test
