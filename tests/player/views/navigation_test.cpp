// Moving through a list: the focus poll of the fast tick, the scroll bar's
// arrows and the mouse wheel.
#include "player/views/ListEvents.h"
#include "player/views/ViewsTest.h"

namespace player_test {
namespace {

class NavigationTest : public ViewsTest {
 protected:
  // The songs "One" and "Two", in this order, as the only rows of `list`;
  // their paths.
  std::pair<QString, QString> TwoSongs(controls::ListView& list) {
    list.ListItems.Clear();
    const QString one = Tagged("one.mp3", "One"), two = Tagged("two.mp3", "Two");
    AddSong(list, one, "1.0", "One");
    AddSong(list, two, "1.0", "Two");
    return {one, two};
  }
};

TEST_F(NavigationTest, TheFocusPollKeepsTheListFocusedAndTheDisplaysInStep) {
  player::views::ShowPage(*frm, kDJPlaylist);
  controls::ListView& list = frm->lvwDJPlaylist();
  const auto [one, two] = TwoSongs(list);
  Select(list, 1);
  frm->lblPlaylistInfo()(1).setCaption("Count: 99");
  FastTick();
  EXPECT_TRUE(list.View()->hasFocus());
  EXPECT_EQ(Count(), "Count: 2");
  EXPECT_EQ(frm->sInfoPanelFile, one);
  // A key moves the selection: the next tick shows that song.
  QTest::keyClick(list.View(), Qt::Key_Down);
  FastTick();
  EXPECT_EQ(frm->sInfoPanelFile, two);
  // The same song is not loaded again on later ticks.
  const qsizetype fills = Events().count("Load Playlist Song Info: ");
  for (int i = 0; i < 5; ++i) FastTick();
  EXPECT_EQ(Events().count("Load Playlist Song Info: "), fills);
  // A text field holds the focus: the poll stands aside.
  frm->bSearchFocus = true;
  Select(list, 1);
  FastTick();
  EXPECT_EQ(frm->sInfoPanelFile, two);
  frm->bSearchFocus = false;
  frm->bSearching = true;
  FastTick();
  EXPECT_EQ(frm->sInfoPanelFile, two);
  frm->bSearching = false;
  FastTick();
  EXPECT_EQ(frm->sInfoPanelFile, one);
  // An empty list gets the focus; its count line, which follows the rows
  // shown, says so.
  player::views::ShowPage(*frm, kRequests);
  frm->lvwRequests().ListItems.Clear();
  FastTick();
  EXPECT_TRUE(frm->lvwRequests().View()->hasFocus());
  EXPECT_EQ(Count(), "Count: 0");
  // The notes page: the prompt, unscrolled, and the song forgotten, so the
  // list's song loads again on the way back.
  player::views::ShowPage(*frm, kNotes);
  FastTick();
  EXPECT_EQ(Info(), "Select Song For Info");
  EXPECT_EQ(frm->sInfoPanelFile, "");
  EXPECT_FALSE(frm->lvwNotes().View()->hasFocus());
  player::views::ShowPage(*frm, kDJPlaylist);
  FastTick();
  EXPECT_EQ(frm->sInfoPanelFile, one);
}

// A list just filled names its first row as selected and shows it
// highlighted; once the list is on show, the focus poll gives it the focus
// and shows that row's song in the info panel.
TEST_F(NavigationTest, TheFocusPollShowsTheFirstRowOfAListJustFilled) {
  player::views::ShowPage(*frm, kLibrary);
  controls::ListView& list = frm->lvwFull();
  const QString one = TwoSongs(list).first;
  EXPECT_EQ(SelectedRow(list), 1);
  EXPECT_TRUE(list.ListItems(1).Selected());
  FastTick();
  EXPECT_TRUE(list.ListItems(1).Selected());
  list.Refresh();
  EXPECT_TRUE(list.View()->selectionModel()->isRowSelected(0, {}));
  EXPECT_EQ(list.View()->currentIndex().row(), 0);
  EXPECT_EQ(frm->sInfoPanelFile, one);
  EXPECT_EQ(Count(), "Count: 2");
}

// The start-up, the FX menu and the keyboard mark a text field as focused
// and then open a search box; while no box can take the focus, opening one
// lets the mark go, so the poll goes on following the selection: a row the
// wheel reaches shows in the info panel on the next tick.
TEST_F(NavigationTest, OpeningASearchBoxThatTakesNoFocusLeavesThePollAtWork) {
  // The search page is not on screen, so its box cannot take the focus.
  player::views::ShowPage(*frm, kLibrary);
  frm->bSearchFocus = true;
  player::views::lvwSearch_KeyDown(*frm, 0, 37, 0);
  controls::ListView& list = frm->lvwFull();
  const QString two = TwoSongs(list).second;
  Select(list, 1);
  FastTick();
  Wheel(list, -120);
  FastTick();
  EXPECT_EQ(frm->sInfoPanelFile, two);
  EXPECT_TRUE(Info().startsWith("Two\r\n")) << Info().toStdString();
}

// The arrows of the scroll bar: ten rows a press, straight to the end
// within fifteen rows of it.
TEST_F(NavigationTest, TheScrollArrowsStepTenRowsAndJumpNearTheEnds) {
  player::views::ShowPage(*frm, kLibrary);
  controls::ListView& list = frm->lvwFull();
  Fill(list, 100);
  Select(list, 1);
  std::vector<int> down;
  for (int i = 0; i < 10; ++i) {
    Press(147);
    down.push_back(SelectedRow(list));
  }
  EXPECT_EQ(down, (std::vector<int>{11, 21, 31, 41, 51, 61, 71, 81, 100, 100}));
  std::vector<int> up;
  for (int i = 0; i < 10; ++i) {
    Press(146);
    up.push_back(SelectedRow(list));
  }
  EXPECT_EQ(up, (std::vector<int>{90, 80, 70, 60, 50, 40, 30, 20, 1, 1}));
  struct Case {
    int rows, from, arrow, to;
  };
  const Case cases[] = {{100, 84, 147, 100}, {100, 16, 146, 1}, {10, 3, 147, 10}, {10, 3, 146, 1}};
  for (const Case& c : cases) {
    Fill(list, c.rows);
    Select(list, c.from);
    Press(c.arrow);
    EXPECT_EQ(SelectedRow(list), c.to) << c.rows << " rows from " << c.from;
  }
  // The right button moves the selected song one row instead of stepping
  // ten; no selection: the panels stay.
  Select(list, 3);
  Press(147, Qt::RightButton);
  EXPECT_EQ(SelectedRow(list), 4);
  EXPECT_EQ(list.ListItems(4).SubItems(2), "Song 3");
  list.setSelectedItem(std::nullopt);
  frm->picPLMenu()(148).show();
  Press(147);
  EXPECT_TRUE(frm->picPLMenu()(148).isVisible());
  Select(list, 3);
  Press(147);
  EXPECT_FALSE(frm->picPLMenu()(148).isVisible());
}

// The wheel over the shown list moves its selection one row, by the row's
// number; the fast tick binds the wheel to the list shown.
TEST_F(NavigationTest, TheWheelMovesTheSelectionOneRow) {
  player::views::ShowPage(*frm, kLibrary);
  controls::ListView& list = frm->lvwFull();
  struct Case {
    const char* name;
    int rows, selected, delta, expected;
  };
  const Case cases[] = {
      {"down", 20, 5, -120, 6},         {"up", 20, 5, 120, 4},        {"zero is up", 20, 5, 0, 4},
      {"two notches, one row", 20, 5, -240, 6}, {"first row up", 20, 1, 120, 1}, {"last row down", 20, 20, -120, 20},
      {"onto the last", 20, 19, -120, 20},  {"nothing selected, down", 20, 0, -120, 1},
      {"nothing selected, up", 20, 0, 120, 0}, {"one row", 1, 0, -120, 0},
  };
  for (const Case& c : cases) {
    Fill(list, c.rows);
    if (c.selected) Select(list, c.selected);
    else list.setSelectedItem(std::nullopt);
    frm->bSearchFocus = true;  // only the wheel moves the selection here
    FastTick();
    Wheel(list, c.delta);
    EXPECT_EQ(SelectedRow(list), c.expected) << c.name;
  }
  // The row's number counts, not its place.
  Fill(list, 20);
  list.ListItems(3).setText("10");
  Select(list, 3);
  Wheel(list, -120);
  EXPECT_EQ(SelectedRow(list), 11);
  // Another list brought up catches the wheel from the next tick on.
  player::views::ShowPage(*frm, kDJPlaylist);
  Fill(frm->lvwDJPlaylist(), 5);
  Select(frm->lvwDJPlaylist(), 2);
  FastTick();
  Wheel(frm->lvwDJPlaylist(), -120);
  EXPECT_EQ(SelectedRow(frm->lvwDJPlaylist()), 3);
}

}  // namespace
}  // namespace player_test
