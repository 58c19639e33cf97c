// The list area's load buttons, list arrows and iPod refresh, the decks'
// Info corners and the BPM digits.
#include "player/decks/DeckTest.h"

namespace player_test {
namespace {

using ButtonTest = DeckTest;

// Runs both load buttons over eight lists: 142 loads deck 1 and 143 loads deck 2. Each case shows
// the list's page and fills it with the selected song row plus a second row. After the click, the
// deck must hold the selected song, and the list keeps one row when `leaves` is set and two
// otherwise.
TEST_F(ButtonTest, LoadButtonsLoadTheSelectedSongAndOnlyThreeListsGiveUpTheRow) {
  using F = player::frmPlayer;
  // One list to load from: `name` labels the trace, `page` is the page to show, `list` reaches the
  // list on the window, and `leaves` says whether the loaded row is taken out of it.
  struct Case {
    const char* name;
    int page;
    std::function<controls::ListView&(F&)> list;
    bool leaves;
  };
  const Case cases[] = {
      {"DJ Playlist", kDJPlaylist, [](F& f) -> controls::ListView& { return f.lvwDJPlaylist(); }, true},
      {"Auto-DJ list", kAutoDJ, [](F& f) -> controls::ListView& { return f.lvwAutoDJList(); }, true},
      {"Requests", kRequests, [](F& f) -> controls::ListView& { return f.lvwRequests(); }, true},
      {"Library", kLibrary, [](F& f) -> controls::ListView& { return f.lvwFull(); }, false},
      {"Most Played", kMostPlayed, [](F& f) -> controls::ListView& { return f.lvwMostPlayed(); }, false},
      {"Watch Folder", kWatch, [](F& f) -> controls::ListView& { return f.lvwWatchFLDR(); }, false},
      {"New Songs", kNewSongs, [](F& f) -> controls::ListView& { return f.lvwNewSongs(0); }, false},
      {"favourites section", kFavorites, [](F& f) -> controls::ListView& { return f.lvwFavSecSongs(0); }, false},
  };
  for (int button : {142, 143}) {
    const int deck = button == 142 ? 1 : 2;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " by button " + std::to_string(button));
      // Every case copies deck.mp3 to the same path, so without this unload the deck would still
      // hold that filename from the case before, and the filename check would pass even if the
      // click loaded nothing.
      player::decks::UnloadPlayer(*frm, deck);
      player::views::ShowPage(*frm, c.page);
      controls::ListView& list = c.list(*frm);
      list.ListItems.Clear();
      const QString song = Song("deck.mp3");
      Select(list, AddRow(list, song));
      AddRow(list, Song("clicks.mp3"));
      Click(frm->picPLMenu()(button));
      EXPECT_EQ(player::decks::DeckOf(*frm, deck).s.sFilename, song);
      // When the row leaves, only the clicks.mp3 row remains.
      EXPECT_EQ(list.ListItems.Count(), c.leaves ? 1 : 2);
    }
  }
}

// The Notes page loads nothing even with a row selected; a zero channel for deck 2 means no song
// was opened on it.
TEST_F(ButtonTest, LoadButtonWithTheNotesOrNoSelectionLoadsNothing) {
  player::views::ShowPage(*frm, kNotes);
  frm->lvwNotes().ListItems.Add("1").setSubItems(1, Song("deck.mp3"));
  frm->lvwNotes().setSelectedItem(frm->lvwNotes().ListItems(1));
  Click(frm->picPLMenu()(143));
  EXPECT_EQ(modVariables::lngP2Channel, 0);

  player::views::ShowPage(*frm, kDJPlaylist);
  AddRow(frm->lvwDJPlaylist(), Song("deck.mp3"));
  // A list just filled names its first row; only an explicit "none" leaves
  // it without a selected row.
  frm->lvwDJPlaylist().setSelectedItem(std::nullopt);
  // With no row selected, deck 1 opens nothing and the DJ Playlist keeps its only row.
  Click(frm->picPLMenu()(142));
  EXPECT_EQ(modVariables::lngP1Channel, 0);
  EXPECT_EQ(frm->lvwDJPlaylist().ListItems.Count(), 1);
}

// A load that fails on the way (bytes the engine cannot open) gives up no
// row: the song stays waiting in the list that gives rows up.
TEST_F(ButtonTest, FailedLoadKeepsTheRowOfAListThatGivesRowsUp) {
  player::views::ShowPage(*frm, kDJPlaylist);
  controls::ListView& list = frm->lvwDJPlaylist();
  list.ListItems.Clear();
  // The garbage bytes are copied under a .wma name, so the load fails at the engine and not at the
  // file's type.
  Select(list, AddRow(list, Song("garbage.mp3", "garbage.wma")));
  AddRow(list, Song("deck.mp3"));
  Click(frm->picPLMenu()(142));
  EXPECT_EQ(modVariables::lngP1Channel, 0);
  EXPECT_EQ(frm->DeckP1.sFilename, "");
  // Both rows stay, the failed one included.
  EXPECT_EQ(list.ListItems.Count(), 2);
}

// The selected filename is looked up by the number in the row's text, not by the row's place: row
// 1 is renamed "2", so selecting it yields b's path, and the lookup is logged as an event.
TEST_F(ButtonTest, RowIsFoundByItsNumber) {
  player::views::ShowPage(*frm, kLibrary);
  controls::ListView& list = frm->lvwFull();
  const QString a = Song("deck.mp3", "a.mp3"), b = Song("deck.mp3", "b.mp3");
  AddRow(list, a);
  AddRow(list, b);
  list.ListItems(1).setText("2");  // the first row names row 2
  Select(list, 1);
  EXPECT_EQ(frm->GetSelectedFilename(), b);
  EXPECT_TRUE(Events().contains("Selected filename: " + b));
}

// Button 144 steps back and wraps from page 0 to page 10, the iPod page; 145 steps forward,
// wrapping from 10 to 0 and then going on to 1.
TEST_F(ButtonTest, ArrowsStepThroughTheListsAndWrap) {
  player::views::ShowPage(*frm, 0);
  Click(frm->picPLMenu()(144));
  EXPECT_EQ(frm->iViewPLIndex, 10);
  Click(frm->picPLMenu()(145));
  EXPECT_EQ(frm->iViewPLIndex, 0);
  Click(frm->picPLMenu()(145));
  EXPECT_EQ(frm->iViewPLIndex, 1);
}

TEST_F(ButtonTest, IPodRefreshWithoutAnIPodKeepsTheList) {
  player::views::ShowPage(*frm, kIPod);
  AddRow(frm->lvwIPod(), "/media/ipod/a.mp3");
  // Button 162 refreshes the iPod list.
  Click(frm->picPLMenu()(162));
  EXPECT_EQ(frm->lvwIPod().ListItems.Count(), 1);
}

// An empty deck's Info corner queues nothing. Once both decks hold songs, each click on deck 1's
// corners 0 and 11 queues one "Player1" message. A double click on deck 2's corner queues only one
// "Player2" message, so the extra double-click event adds none.
TEST_F(ButtonTest, InfoCornerQueuesTheDeckMessageOnceAndOnlyForALoadedDeck) {
  Click(frm->lblPlayer1Info(4));
  EXPECT_TRUE(MessageTexts("Player1").empty());
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, Song("deck.mp3"), false));
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, false, Song("deck.mp3", "two.mp3"), false));
  // Clearing here keeps the loads' own messages out of the counts.
  messages.clear();
  for (int i : {0, 11}) Click(frm->lblPlayer1Info(i));
  EXPECT_EQ(MessageTexts("Player1"), (std::vector<QString>{"MESSAGE", "MESSAGE"}));
  messages.clear();
  DoubleClick(frm->lblPlayer2Info(10));
  EXPECT_EQ(MessageTexts("Player2").size(), 1u);
  EXPECT_TRUE(MessageTexts("Player1").empty());
}

TEST_F(ButtonTest, BPMDigitsTable) {
  const std::pair<const char*, const char*> cases[] = {{"0", "0000"},     {"7.24", "0072"},   {"9.96", "0100"},
                                                       {"95.34", "0953"}, {"127.96", "1280"}, {"128.46", "1285"},
                                                       {"1000", "9999"},  {"0", "0000"}};
  for (auto [number, shown] : cases) {
    SCOPED_TRACE(number);
    frm->ChangeBMPDigits(2, number);
    EXPECT_EQ(BPMDigits(2), shown);
  }
  // Deck number 3 leaves deck 1's digits at zero, and text that is not a number shows zeros on
  // deck 2.
  frm->ChangeBMPDigits(3, "120");
  frm->ChangeBMPDigits(2, "abc");
  EXPECT_EQ(BPMDigits(2), "0000");
  EXPECT_EQ(BPMDigits(1), "0000");
  // A negative BPM fails at its sign; the places before and after it are drawn.
  frm->ChangeBMPDigits(2, "128.5");
  frm->ChangeBMPDigits(2, "-5");
  EXPECT_EQ(BPMDigits(2), "0080");
}

}  // namespace
}  // namespace player_test
