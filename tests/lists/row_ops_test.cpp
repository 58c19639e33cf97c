// Removing, adding, moving and mixing up rows of the list shown.
#include <QSet>

#include "ListsTest.h"
#include "frame/Messages.h"
#include "lists/DeleteAction.h"
#include "lists/ListVariables.h"
#include "lists/PlaylistRowCells.h"

namespace lists {
namespace {

using RowOps = ListsTest;

// Appends one row per title. Each row's text is its 1-based position counted after the rows
// already there, so a fourth row gets "4". Subitem j, from 1 up to the header count minus one,
// holds the title followed by j, so "b" fills "b1", "b2" and so on. Column() counts the row text
// as column 1, so Column(list, 3) shows title + "2", and a path column such as subitem 7 shows
// "a7".
void FillLetters(controls::ListView& list, const QStringList& titles) {
  for (const QString& title : titles) {
    controls::ListItem item = list.ListItems.Add(QString::number(list.ListItems.Count() + 1));
    for (int j = 1; j < list.ColumnHeaders.Count(); ++j) item.setSubItems(j, title + QString::number(j));
  }
}

// Collects the text of each pending frame message, in order, so a test can compare exactly what
// the DJ would have been shown.
QStringList Messages() {
  QStringList texts;
  for (const frame::MessageRow& row : frame::PendingMessages()) texts << row.Message;
  return texts;
}

// --- RemoveItemFromList ---

TEST_F(RowOps, RemoveFromAnEmptyListDoesNothing) {
  // With no rows there is nothing to remove: no form call is recorded and no error is logged.
  lists.RemoveItemFromList();
  EXPECT_TRUE(frm.calls.isEmpty());
  EXPECT_TRUE(Errors().isEmpty());
}

// Removing row 3 of five drops "c". The four rows left are renumbered 1 to 4 rather than keeping
// 1, 2, 4, 5. No djplaylist.vlm file exists afterwards.
TEST_F(RowOps, RemoveTakesTheRowOutAndRenumbers) {
  FillLetters(frm.dj, {"a", "b", "c", "d", "e"});
  frm.dj.setSelectedItem(frm.dj.ListItems(3));
  lists.RemoveItemFromList();
  EXPECT_EQ(Column(frm.dj, 3), (QStringList{"a2", "b2", "d2", "e2"}));
  EXPECT_EQ(Column(frm.dj, 1), (QStringList{"1", "2", "3", "4"}));
  EXPECT_FALSE(QFile::exists(ListFile("djplaylist.vlm")));
}

// With rows but none selected, the list is left alone and the error log names RemoveItemFromList.
TEST_F(RowOps, RemoveWithoutASelectedRowIsReported) {
  FillLetters(frm.dj, {"a"});
  lists.RemoveItemFromList();
  EXPECT_EQ(frm.dj.ListItems.Count(), 1);
  EXPECT_TRUE(Errors().contains("RemoveItemFromList"));
}

// In the library list the row is not removed at once. Playlist windows are closed and a
// confirmation is shown, built from subitems 2 and 3 of row 7 ("g2", "g3"). A pending deletion is
// stored with row 7, list lvwFull, index -1 because this list is no array member, and the path
// "g6" from subitem 6. Panels 102 and 103 are shown, 104 is hidden, and panel 101 is placed at the
// numbers checked below.
TEST_F(RowOps, RemoveInTheLibraryAsksWithTheSongsPathAndList) {
  FillLetters(frm.full, {"a", "b", "c", "d", "e", "f", "g"});
  frm.Show(frm.full);
  frm.menu(104).show();
  frm.full.setSelectedItem(frm.full.ListItems(7));
  lists.RemoveItemFromList();
  EXPECT_EQ(frm.full.ListItems.Count(), 7);
  EXPECT_EQ(frm.calls, QStringList{"CloseAllPLWindows"});
  EXPECT_EQ(frm.info(11).Caption(), "PERM. DELETE?\r\ng2\r\ng3");
  EXPECT_EQ(ReadDeleteAction(frm.info(12).Caption()), (PendingDeletion{7, "lvwFull", -1, "g6"}));
  // This pins the raw caption format as well as what ReadDeleteAction parses back out of it.
  EXPECT_TRUE(frm.info(12).Caption().startsWith("RF:7\t"));
  EXPECT_TRUE(frm.menu(102).Visible());
  EXPECT_TRUE(frm.menu(103).Visible());
  EXPECT_FALSE(frm.menu(104).Visible());
  EXPECT_EQ(frm.menu(101).Left(), 5595);
  EXPECT_EQ(frm.menu(101).Height(), 1860);
}

// A search list is one member of an array, so the pending deletion carries its index 3 together
// with the path "b6". The row stays until the deletion is confirmed.
TEST_F(RowOps, RemoveInASearchListNamesThatSearchList) {
  FillLetters(frm.search[3], {"a", "b"});
  frm.Show(frm.search[3]);
  frm.search[3].setSelectedItem(frm.search[3].ListItems(2));
  lists.RemoveItemFromList();
  EXPECT_EQ(ReadDeleteAction(frm.info(12).Caption()), (PendingDeletion{2, "lvwSearch", 3, "b6"}));
  EXPECT_EQ(frm.search[3].ListItems.Count(), 2);
}

// In New Songs the path sits in subitem 7. Row 1's path is reported in lower case ("a7") even
// though "A7" was added, "a7" is no longer found in the total set, and the other song "b7" must
// stay.
TEST_F(RowOps, RemoveFromNewSongsCutsThePathWhateverItsCase) {
  FillLetters(frm.newSongs[0], {"a", "b"});
  frm.Show(frm.newSongs[0]);
  frm.sNewSongsTotal.add("A7");
  frm.sNewSongsTotal.add("b7");
  frm.newSongs[0].setSelectedItem(frm.newSongs[0].ListItems(1));
  lists.RemoveItemFromList();
  EXPECT_EQ(frm.calls, QStringList{"UpdatePlaylistNewRemoved a7"});
  EXPECT_FALSE(frm.sNewSongsTotal.contains("a7"));
  EXPECT_TRUE(frm.sNewSongsTotal.contains("b7"));
}

// Most Played keeps its path in subitem 8, so "a8" leaves its total set. For Favorites, the
// section selected in favSections names what is saved: row 2's subitem 1 is set to "Dance". After
// row 1 is removed from favSongs, the one row left is renumbered "1".
TEST_F(RowOps, RemoveFromMostPlayedAndFavorites) {
  FillLetters(frm.mostPlayed, {"a"});
  frm.Show(frm.mostPlayed);
  frm.sMostPlayedTotal.add("a8");
  frm.mostPlayed.setSelectedItem(frm.mostPlayed.ListItems(1));
  lists.RemoveItemFromList();
  EXPECT_FALSE(frm.sMostPlayedTotal.contains("a8"));

  FillLetters(frm.favSections, {"Chill", "Dance"});
  frm.favSections.ListItems(2).setSubItems(1, "Dance");
  frm.favSections.setSelectedItem(frm.favSections.ListItems(2));
  FillLetters(frm.favSongs, {"x", "y"});
  frm.Show(frm.favSongs);
  frm.favSongs.setSelectedItem(frm.favSongs.ListItems(1));
  lists.RemoveItemFromList();
  EXPECT_EQ(frm.calls.last(), "SaveFavoriteSection_v2 Dance");
  EXPECT_EQ(Column(frm.favSongs, 1), QStringList{"1"});
}

// --- AddToPlaylist ---

class AddSong : public RowOps {
 protected:
  // Writes a real file so that the add code's existence check on the song's path passes.
  void SetUp() override {
    RowOps::SetUp();
    song = WriteFile("music/song.mp3", "ID3");
  }
  // Full path of the written song file, used as the filename field of source rows.
  QString song;
};

// DJ starts with 41 rows, so the added song becomes row 42 and is numbered "42". The song goes to
// Auto-DJ first, then to DJ. Each add shows its own message naming the target list and calls
// TurnOffPlayerMessages once, which gives two calls. The main message sits at top 600, and the new
// row takes the list's own fore colour.
TEST_F(AddSong, AppendsTheSelectedSongNumberedAfterTheLast) {
  FillLetters(frm.dj, QStringList(41, "q"));
  AddRow(frm.full, {"128", "Alpha", "Beta", "03:00.0", "House", song});
  frm.full.setSelectedItem(frm.full.ListItems(1));
  lists.AddToPlaylist(&frm.full, &frm.autoDJ);
  lists.AddToPlaylist(&frm.full, &frm.dj);
  ASSERT_EQ(frm.dj.ListItems.Count(), 42);
  EXPECT_EQ(frm.dj.ListItems(42).Text(), "42");
  EXPECT_EQ(frm.autoDJ.ListItems(1).SubItems(6), song);
  EXPECT_TRUE(Events().contains("Add to playlist: " + song));
  EXPECT_EQ(Messages(), (QStringList{"Alpha - Beta\r\nAdded to Auto-DJ Playlist!", "Alpha - Beta\r\nAdded to DJ Playlist!"}));
  EXPECT_EQ(frm.calls.count("TurnOffPlayerMessages"), 2);
  EXPECT_EQ(frm.mainMessage.Top(), 600);
  EXPECT_EQ(frm.dj.ListItems(42).ForeColor(), frm.dj.ForeColor());
}

// Rows from Most Played used to take Plays and Last Play by position.
TEST_F(AddSong, FieldsAreTakenByColumnHeaderFromMostPlayed) {
  // Most Played rows have eight fields, with plays and the last-play date in positions 6 and 7.
  // The added row keeps only the six song fields, found by column header. The song is already in
  // the played set, so both the row and its subitem 5 come out red.
  AddRow(frm.mostPlayed, {"128", "Alpha", "Beta", "03:00.0", "House", "12", "1/2/2005", song});
  frm.mostPlayed.setSelectedItem(frm.mostPlayed.ListItems(1));
  frm.sSongsPlayedTotal.add(song);
  lists.AddToPlaylist(&frm.mostPlayed, &frm.requests);
  ASSERT_EQ(frm.requests.ListItems.Count(), 1);
  EXPECT_EQ(StoredRowOf(frm.requests.ListItems(1)), ViewOf({"128", "Alpha", "Beta", "03:00.0", "House", song}));
  EXPECT_EQ(frm.requests.ListItems(1).ForeColor(), controls::vbRed);
  EXPECT_EQ(frm.requests.ListItems(1).ListSubItems(5).ForeColor(), controls::vbRed);
}

// Row 2 shows the number "7", and the song added is row 7's "T7", not row 2's "T2". The shown
// number, not the selected row's position, chooses the source row.
TEST_F(AddSong, TheRowNumberShownPicksTheSourceRow) {
  for (int i = 1; i <= 10; ++i) AddRow(frm.full, {"1", "T" + QString::number(i), "A", "t", "g", song});
  frm.full.ListItems(2).setText("7");
  frm.full.setSelectedItem(frm.full.ListItems(2));
  lists.AddToPlaylist(&frm.full, &frm.dj);
  EXPECT_EQ(Column(frm.dj, 3), QStringList{"T7"});
}

// Five refusals are tried in turn: a file that no longer exists, command mode, searching, a note
// shown while the notes list is visible, and an empty source list. None adds a row, shows a
// message or logs an error.
TEST_F(AddSong, RefusalsAddNothing) {
  AddRow(frm.full, {"1", "T", "A", "t", "g", song});
  AddRow(frm.full, {"1", "Gone", "A", "t", "g", TempFolder() + "music/gone.mp3"});
  frm.full.setSelectedItem(frm.full.ListItems(2));
  lists.AddToPlaylist(&frm.full, &frm.dj);  // the file is gone
  frm.full.setSelectedItem(frm.full.ListItems(1));
  frm.bCommandMode = true;
  lists.AddToPlaylist(&frm.full, &frm.dj);
  frm.bCommandMode = false;
  frm.bSearching = true;
  lists.AddToPlaylist(&frm.full, &frm.dj);
  frm.bSearching = false;
  frm.note.show();
  frm.notes.setVisible(true);
  lists.AddToPlaylist(&frm.full, &frm.dj);
  lists.AddToPlaylist(&frm.dj, &frm.autoDJ);  // empty source
  EXPECT_EQ(frm.dj.ListItems.Count() + frm.autoDJ.ListItems.Count(), 0);
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_TRUE(Errors().isEmpty());
}

// --- MoveCurrentSong ---

struct MoveCase {
  // Used as the generated test name.
  const char* name;
  // 1-based row selected before the move.
  int selected;
  // Direction, and whether the jump size below applies.
  bool up, fast;
  // Rows to move by when fast; a jump of 0 still moves one row.
  int jump;
  // Expected first letters of column 3 after the move.
  QStringList titles;
  // 1-based row the selection should end on, following the moved song.
  int selectedAfter;
};

class Move : public RowOps, public ::testing::WithParamInterface<MoveCase> {};

// Only the first letter of each title is compared. Row numbers must stay 1 to 5, so a move
// exchanges the cells of two rows and leaves the numbering as it was.
TEST_P(Move, ExchangesWithTheTargetRow) {
  FillLetters(frm.dj, {"A", "B", "C", "D", "E"});
  frm.dj.setSelectedItem(frm.dj.ListItems(GetParam().selected));
  lists.MoveCurrentSong(GetParam().up, GetParam().fast, GetParam().jump);
  QStringList titles;
  for (const QString& cell : Column(frm.dj, 3)) titles << cell.left(1);
  EXPECT_EQ(titles, GetParam().titles);
  EXPECT_EQ(frm.dj.SelectedItem()->Index(), GetParam().selectedAfter);
  EXPECT_EQ(Column(frm.dj, 1), (QStringList{"1", "2", "3", "4", "5"}));
}

// down_by_two swaps rows 1 and 3 (C, B, A), and B stays where it was. Jumps past either end are
// clamped: up 50 from row 3 lands on row 1, and down 12 from row 4 lands on row 5. At an edge in
// the direction of travel, nothing moves.
INSTANTIATE_TEST_SUITE_P(
    Jumps, Move,
    ::testing::Values(MoveCase{"down_one", 1, false, false, 0, {"B", "A", "C", "D", "E"}, 2},
                      MoveCase{"up_one", 3, true, false, 0, {"A", "C", "B", "D", "E"}, 2},
                      MoveCase{"down_by_two", 1, false, true, 2, {"C", "B", "A", "D", "E"}, 3},
                      MoveCase{"fast_without_jump_moves_one", 2, false, true, 0, {"A", "C", "B", "D", "E"}, 3},
                      MoveCase{"up_by_fifty_stops_at_row_one", 3, true, true, 50, {"C", "B", "A", "D", "E"}, 1},
                      MoveCase{"down_by_twelve_stops_at_the_last", 4, false, true, 12, {"A", "B", "C", "E", "D"}, 5},
                      MoveCase{"first_row_up_stays", 1, true, false, 0, {"A", "B", "C", "D", "E"}, 1},
                      MoveCase{"last_row_down_stays", 5, false, true, 4, {"A", "B", "C", "D", "E"}, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// The first move swaps rows 1 and 3 and gives C B A D E, with A now on row 3. Because the
// selection followed A, the second move swaps rows 3 and 5, which gives C B E D A.
TEST_F(RowOps, MoveTwiceByTwoCarriesTheSongOn) {
  FillLetters(frm.dj, {"A", "B", "C", "D", "E"});
  frm.dj.setSelectedItem(frm.dj.ListItems(1));
  lists.MoveCurrentSong(false, true, 2);
  lists.MoveCurrentSong(false, true, 2);
  EXPECT_EQ(Column(frm.dj, 3), (QStringList{"C2", "B2", "E2", "D2", "A2"}));
}

// Every cell travels, up to subitem 8. The row colour travels by its name: green stays green,
// while yellow arrives as white.
TEST_F(RowOps, MoveCarriesEveryCellAndTheColourByName) {
  FillLetters(frm.mostPlayed, {"A", "B"});
  frm.Show(frm.mostPlayed);
  frm.mostPlayed.ListItems(1).setForeColor(controls::vbGreen);
  frm.mostPlayed.ListItems(2).setForeColor(controls::vbYellow);
  frm.mostPlayed.setSelectedItem(frm.mostPlayed.ListItems(1));
  lists.MoveCurrentSong(false, false);
  const controls::ListItem moved = frm.mostPlayed.ListItems(2);
  EXPECT_EQ(moved.SubItems(6), "A6");  // Plays
  EXPECT_EQ(moved.SubItems(8), "A8");  // Filename
  EXPECT_EQ(moved.ListSubItems(8).ForeColor(), controls::vbGreen);
  EXPECT_EQ(frm.mostPlayed.ListItems(1).ForeColor(), controls::vbWhite);  // yellow travels as white
}

// In the iPod list, an upward move from row 1 is at the edge and returns before any refusal. A
// downward move gets the refusal message and leaves the order unchanged.
TEST_F(RowOps, MoveIsRefusedInTheIPodListAndIgnoredInNotes) {
  FillLetters(frm.iPod, {"A", "B", "C"});
  frm.Show(frm.iPod);
  frm.iPod.setSelectedItem(frm.iPod.ListItems(1));
  lists.MoveCurrentSong(true, false);  // at the edge: no message
  EXPECT_TRUE(Messages().isEmpty());
  lists.MoveCurrentSong(false, false);
  EXPECT_EQ(Messages(), QStringList{"Cannot move songs in this list."});
  EXPECT_EQ(Column(frm.iPod, 3), (QStringList{"A2", "B2", "C2"}));

  FillLetters(frm.notes, {"n", "m"});
  frm.Show(frm.notes);
  frm.notes.setSelectedItem(frm.notes.ListItems(1));
  lists.MoveCurrentSong(false, false);
  // In the notes list the move does nothing and adds no message; the single message counted is the
  // earlier iPod one.
  EXPECT_EQ(Column(frm.notes, 2), (QStringList{"n1", "m1"}));
  EXPECT_EQ(Messages().size(), 1);
}

// --- MixUpCurrentList ---

TEST_F(RowOps, MixUpKeepsEveryRowWholeInANewOrder) {
  QStringList titles;
  for (int i = 0; i < 20; ++i) titles << QString(QChar('a' + i));
  FillLetters(frm.mostPlayed, titles);
  frm.Show(frm.mostPlayed);
  frm.mostPlayed.ListItems(1).setForeColor(controls::vbRed);
  frm.mostPlayed.ListItems(1).ListSubItems(3).setForeColor(controls::vbBlue);
  const QStringList original = Column(frm.mostPlayed, 3);
  lists.MixUpCurrentList();
  const QStringList first = Column(frm.mostPlayed, 3);
  EXPECT_NE(first, original);
  EXPECT_EQ(QSet<QString>(first.begin(), first.end()).size(), 20);
  for (int i = 1; i <= 20; ++i) {
    const controls::ListItem row = frm.mostPlayed.ListItems(i);
    EXPECT_EQ(row.Text(), QString::number(i));
    const QString letter = row.SubItems(1).left(1);
    for (int j = 1; j <= 8; ++j) EXPECT_EQ(row.SubItems(j), letter + QString::number(j));
    const long expected = letter == "a" ? controls::vbRed : controls::vbWhite;
    for (int j = 1; j <= 8; ++j) EXPECT_EQ(row.ListSubItems(j).ForeColor(), expected);
  }
  lists.MixUpCurrentList();
  EXPECT_NE(Column(frm.mostPlayed, 3), first);
}

// With the limit at 3, three rows mix with no message. A fourth row is over the limit, so the
// message is shown and both the order and the selected row 2 stay. With the limit at 0, the empty
// Auto-DJ list passes without a second message.
TEST_F(RowOps, MixUpLimit) {
  modVariables::lngMixUpMax = 3;
  FillLetters(frm.dj, {"a", "b", "c"});
  lists.MixUpCurrentList();
  EXPECT_TRUE(Messages().isEmpty());
  FillLetters(frm.dj, {"d"});
  frm.dj.setSelectedItem(frm.dj.ListItems(2));
  const QStringList before = Column(frm.dj, 3);
  lists.MixUpCurrentList();
  EXPECT_EQ(Messages(), QStringList{"This list has more songs then the Mix-Up limit!\r\n\r\nChange this in options"});
  EXPECT_EQ(Column(frm.dj, 3), before);
  EXPECT_EQ(frm.dj.SelectedItem()->Index(), 2);

  modVariables::lngMixUpMax = 0;
  frm.Show(frm.autoDJ);
  lists.MixUpCurrentList();  // empty: let through, nothing to change
  EXPECT_EQ(Messages().size(), 1);
}

}  // namespace
}  // namespace lists
