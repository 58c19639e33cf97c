// Removing, adding, moving and mixing up rows of the list shown.
#include <QSet>
#include <QTest>

#include "ListsTest.h"
#include "frame/Messages.h"
#include "lists/DeleteAction.h"
#include "lists/ListVariables.h"
#include "lists/PlaylistRowCells.h"
#include "player/favorites/Favorites.h"

namespace lists {
namespace {

using RowOps = ListsTest;

// Each row's text is its 1-based position when added. Subitem j holds the title followed by j, so
// a cell such as "c2" names both its row and its column, and moved or lost cells are easy to spot.
void FillLetters(controls::ListView& list, const QStringList& titles) {
  for (const QString& title : titles) {
    controls::ListItem item = list.ListItems.Add(QString::number(list.ListItems.Count() + 1));
    for (int j = 1; j < list.ColumnHeaders.Count(); ++j) item.setSubItems(j, title + QString::number(j));
  }
}


// --- RemoveItemFromList ---

TEST_F(RowOps, RemoveFromAnEmptyListDoesNothing) {
  // With no rows, the remove returns before showing the question panel (101) and logs no error.
  lists->RemoveItemFromList();
  EXPECT_FALSE(frm->picPLMenu_(101).Visible());
  EXPECT_TRUE(Errors().isEmpty());
}

// In the DJ playlist the row is removed at once, without a question, and the remaining rows are
// renumbered.
TEST_F(RowOps, RemoveTakesTheRowOutAndRenumbers) {
  FillLetters(frm->lvwDJPlaylist(), {"a", "b", "c", "d", "e"});
  frm->lvwDJPlaylist().setSelectedItem(frm->lvwDJPlaylist().ListItems(3));
  lists->RemoveItemFromList();
  EXPECT_EQ(Column(frm->lvwDJPlaylist(), 3), (QStringList{"a2", "b2", "d2", "e2"}));
  EXPECT_EQ(Column(frm->lvwDJPlaylist(), 1), (QStringList{"1", "2", "3", "4"}));
  // Removing a row doesn't write the DJ playlist's list file.
  EXPECT_FALSE(QFile::exists(ListFile("djplaylist.vlm")));
}

TEST_F(RowOps, RemoveWithoutASelectedRowIsReported) {
  FillLetters(frm->lvwDJPlaylist(), {"a"});
  // A list just filled names its first row; only an explicit "none" leaves
  // it without a selected row.
  frm->lvwDJPlaylist().setSelectedItem(std::nullopt);
  // Without a selected row nothing is removed, and the failure is logged under the method's name.
  lists->RemoveItemFromList();
  EXPECT_EQ(frm->lvwDJPlaylist().ListItems.Count(), 1);
  EXPECT_TRUE(Errors().contains("RemoveItemFromList"));
}

// In the library the row isn't removed yet. Instead the question panel is filled in: its text
// shows the row's cells 2 and 3, and a hidden action label records what to delete once the DJ
// confirms.
TEST_F(RowOps, RemoveInTheLibraryAsksWithTheSongsPathAndList) {
  FillLetters(frm->lvwFull(), {"a", "b", "c", "d", "e", "f", "g"});
  Show(frm->lvwFull());
  frm->picPLMenu_(104).show();
  frm->picPLMenu_(105).show();  // an open panel: the question closes it
  frm->lvwFull().setSelectedItem(frm->lvwFull().ListItems(7));
  lists->RemoveItemFromList();
  EXPECT_EQ(frm->lvwFull().ListItems.Count(), 7);
  EXPECT_FALSE(frm->picPLMenu_(105).Visible());
  EXPECT_EQ(frm->lblPlaylistInfo_(11).Caption(), "PERM. DELETE?\r\ng2\r\ng3");
  // The pending deletion holds the row number, the list's name, -1 because this list has no array
  // index, and the song's path (cell 6).
  EXPECT_EQ(ReadDeleteAction(frm->lblPlaylistInfo_(12).Caption()), (PendingDeletion{7, "lvwFull", -1, "g6"}));
  EXPECT_TRUE(frm->lblPlaylistInfo_(12).Caption().startsWith("RF:7\t"));
  EXPECT_TRUE(frm->picPLMenu_(102).Visible());
  EXPECT_TRUE(frm->picPLMenu_(103).Visible());
  EXPECT_FALSE(frm->picPLMenu_(104).Visible());
  // The question panel is placed and sized at fixed coordinates whenever it opens.
  EXPECT_EQ(frm->picPLMenu_(101).Left(), 5595);
  EXPECT_EQ(frm->picPLMenu_(101).Height(), 1860);
}

// The question's labels used to be made hidden: the DJ saw an empty box.
TEST_F(RowOps, TheDeleteQuestionShowsTheSongAndTheCountdown) {
  // Uses a shown window, because this test checks actual on-screen visibility and layout rather
  // than the Visible flag.
  FillLetters(frm->lvwFull(), {"a", "b"});
  Show(frm->lvwFull());
  frm->lvwFull().setSelectedItem(frm->lvwFull().ListItems(2));
  frm->show();
  lists->RemoveItemFromList();
  ASSERT_TRUE(frm->picPLMenu_(101).isVisible());
  EXPECT_TRUE(frm->lblPlaylistInfo_(11).isVisible());
  EXPECT_TRUE(frm->lblPlaylistInfo_(13).isVisible());
  EXPECT_FALSE(frm->lblPlaylistInfo_(12).isVisible());  // the action text is the program's own
  // The countdown label counts down from 5, after which the answer defaults to No.
  EXPECT_EQ(frm->lblPlaylistInfo_(13).Caption(), "No in 5");
  for (int button : {102, 103}) EXPECT_TRUE(frm->picPLMenu_(button).isVisible()) << button;
  // Nothing on the prompt overlaps the question.
  const QRect question = frm->lblPlaylistInfo_(11).geometry();
  for (QWidget* below : {static_cast<QWidget*>(&frm->lblPlaylistInfo_(13)), static_cast<QWidget*>(&frm->picPLMenu_(102)),
                         static_cast<QWidget*>(&frm->picPLMenu_(103))})
    EXPECT_FALSE(question.intersects(below->geometry()));
}

// For a search list the pending deletion records which array entry it is (3). The rows stay until
// the question is answered.
TEST_F(RowOps, RemoveInASearchListNamesThatSearchList) {
  FillLetters(frm->lvwSearch(3), {"a", "b"});
  Show(frm->lvwSearch(3));
  frm->lvwSearch(3).setSelectedItem(frm->lvwSearch(3).ListItems(2));
  lists->RemoveItemFromList();
  EXPECT_EQ(ReadDeleteAction(frm->lblPlaylistInfo_(12).Caption()), (PendingDeletion{2, "lvwSearch", 3, "b6"}));
  EXPECT_EQ(frm->lvwSearch(3).ListItems.Count(), 2);
}

// The new-songs list holds its path in cell 7. "A7" is removed from the totals for path "a7" even
// though the case differs, and "b7" stays.
TEST_F(RowOps, RemoveFromNewSongsCutsThePathWhateverItsCase) {
  FillLetters(frm->lvwNewSongs(0), {"a", "b"});
  Show(frm->lvwNewSongs(0));
  frm->sNewSongsTotal.add("A7");
  frm->sNewSongsTotal.add("b7");
  frm->lvwNewSongs(0).setSelectedItem(frm->lvwNewSongs(0).ListItems(1));
  lists->RemoveItemFromList();
  EXPECT_FALSE(frm->sNewSongsTotal.contains(u"a7"));
  EXPECT_TRUE(frm->sNewSongsTotal.contains(u"b7"));
}

// Most Played rows are removed without a question. The song's path (cell 8) is also dropped from
// the Most Played totals.
TEST_F(RowOps, RemoveFromMostPlayedAndFavorites) {
  FillLetters(frm->lvwMostPlayed(), {"a"});
  Show(frm->lvwMostPlayed());
  frm->sMostPlayedTotal.add("a8");
  frm->lvwMostPlayed().setSelectedItem(frm->lvwMostPlayed().ListItems(1));
  lists->RemoveItemFromList();
  EXPECT_FALSE(frm->sMostPlayedTotal.contains(u"a8"));
  EXPECT_EQ(frm->lvwMostPlayed().ListItems.Count(), 0);
}

// The sections list had no Num column: the section's number was read from
// its name ("Type mismatch") and the file was never rewritten.
TEST_F(RowOps, RemovingFromAFavoritesSectionRewritesThatSectionsFile) {
  // General's file content is kept so the test can later check that only the edited section's file
  // changed.
  const QByteArray general = "1	g	a	t	g	/m/g.mp3\r\n";
  WriteFile(ListFile("favorites/General.lst"), general);
  WriteFile(ListFile("favorites/Slow.lst"), "1	x	a	t	g	/m/x.mp3\r\n2	y	b	t	g	/m/y.mp3\r\n"
                                            "3	z	c	t	g	/m/z.mp3\r\n");
  player::favorites::LoadFavoriteSections(*frm);
  controls::ListView& sections = frm->lvwFavSections();
  // The sections list numbers its rows in column 1 and names them in column 2. Slow is the third
  // section, after General and Dance.
  EXPECT_EQ(Column(sections, 1).mid(0, 3), (QStringList{"1", "2", "3"}));
  EXPECT_EQ(Column(sections, 2).mid(0, 3), (QStringList{"General", "Dance", "Slow"}));
  sections.setSelectedItem(sections.ListItems(3));
  player::favorites::LoadSongsFromFavSection(*frm, "Slow", frm->lvwFavSecSongs(0));
  Show(frm->lvwFavSecSongs(0));
  // Each pass removes the first song shown. The file loses that song's line, and the remaining
  // lines keep their original numbers (2, 3) even though the list renumbers its rows.
  for (const char* expected : {"2	y	b	t	g	/m/y.mp3\r\n3	z	c	t	g	/m/z.mp3\r\n", "3	z	c	t	g	/m/z.mp3\r\n"}) {
    frm->lvwFavSecSongs(0).setSelectedItem(frm->lvwFavSecSongs(0).ListItems(1));
    controls::PictureBox& remove = frm->picPLMenu_(5);  // the Remove button
    // A real mouse click on the Remove button, so the button's own handler runs the removal.
    QTest::mouseClick(&remove, Qt::LeftButton, {}, remove.rect().center());
    EXPECT_EQ(ReadFile(ListFile("favorites/Slow.lst")), expected);
  }
  // After two removals the list holds only z, renumbered as 1.
  EXPECT_EQ(Column(frm->lvwFavSecSongs(0), 1), QStringList{"1"});
  EXPECT_EQ(ReadFile(ListFile("favorites/General.lst")), general);
  EXPECT_TRUE(Errors().isEmpty()) << Errors().toStdString();
}

// --- AddToPlaylist ---

class AddSong : public RowOps {
 protected:
  // AddToPlaylist refuses a song whose file doesn't exist, so each test here gets a real file.
  void SetUp() override {
    RowOps::SetUp();
    song = WriteFile("music/song.mp3", "ID3");
  }
  QString song;
};

TEST_F(AddSong, AppendsTheSelectedSongNumberedAfterTheLast) {
  // Forty-one rows already exist, so the added song must get number 42, one past the last.
  FillLetters(frm->lvwDJPlaylist(), QStringList(41, "q"));
  AddRow(frm->lvwFull(), {"128", "Alpha", "Beta", "03:00.0", "House", song});
  frm->lvwFull().setSelectedItem(frm->lvwFull().ListItems(1));
  // The first add goes to the Auto-DJ list, and the ticker names the song and the list it went to.
  lists->AddToPlaylist(&frm->lvwFull(), &frm->lvwAutoDJList());
  EXPECT_TRUE(Ticker().startsWith("Alpha - Beta")) << Ticker().toStdString();
  EXPECT_TRUE(Ticker().endsWith("Added to Auto-DJ Playlist!")) << Ticker().toStdString();
  lists->AddToPlaylist(&frm->lvwFull(), &frm->lvwDJPlaylist());
  EXPECT_TRUE(Ticker().endsWith("Added to DJ Playlist!")) << Ticker().toStdString();
  ASSERT_EQ(frm->lvwDJPlaylist().ListItems.Count(), 42);
  EXPECT_EQ(frm->lvwDJPlaylist().ListItems(42).Text(), "42");
  EXPECT_EQ(frm->lvwAutoDJList().ListItems(1).SubItems(6), song);
  EXPECT_TRUE(Events().contains("Add to playlist: " + song));
  const double holder = frm->picMessHolder().Height();
  // The main message is placed two-thirds of the way down its holder.
  EXPECT_EQ(frm->picMainMessage().Top(), holder - holder / 3);
  // An added song that hasn't been played takes the target list's own text colour.
  EXPECT_EQ(frm->lvwDJPlaylist().ListItems(42).ForeColor(), frm->lvwDJPlaylist().ForeColor());
}

// Rows from Most Played used to take Plays and Last Play by position.
TEST_F(AddSong, FieldsAreTakenByColumnHeaderFromMostPlayed) {
  // A Most Played row has eight cells, with Plays and Last Play before the path.
  AddRow(frm->lvwMostPlayed(), {"128", "Alpha", "Beta", "03:00.0", "House", "12", "1/2/2005", song});
  frm->lvwMostPlayed().setSelectedItem(frm->lvwMostPlayed().ListItems(1));
  frm->sSongsPlayedTotal.add(song);
  lists->AddToPlaylist(&frm->lvwMostPlayed(), &frm->lvwRequests());
  ASSERT_EQ(frm->lvwRequests().ListItems.Count(), 1);
  // The request gets the six song fields, matched by column header. Plays and Last Play are
  // dropped, and the path comes from the Filename column.
  EXPECT_EQ(StoredRowOf(frm->lvwRequests().ListItems(1)), ViewOf({"128", "Alpha", "Beta", "03:00.0", "House", song}));
  // The song is in the played totals, so the new row and its cell 5 are shown in red.
  EXPECT_EQ(frm->lvwRequests().ListItems(1).ForeColor(), controls::vbRed);
  EXPECT_EQ(frm->lvwRequests().ListItems(1).ListSubItems(5).ForeColor(), controls::vbRed);
}

TEST_F(AddSong, TheRowNumberShownPicksTheSourceRow) {
  for (int i = 1; i <= 10; ++i) AddRow(frm->lvwFull(), {"1", "T" + QString::number(i), "A", "t", "g", song});
  // Row 2 is made to show the number 7. The number shown decides which source row is added, so T7
  // is copied rather than T2.
  frm->lvwFull().ListItems(2).setText("7");
  frm->lvwFull().setSelectedItem(frm->lvwFull().ListItems(2));
  lists->AddToPlaylist(&frm->lvwFull(), &frm->lvwDJPlaylist());
  EXPECT_EQ(Column(frm->lvwDJPlaylist(), 3), QStringList{"T7"});
}

// Each call hits one refusal: a missing file, command mode, an active search, the notes shown, and
// an empty source list. None of them adds a row, changes the ticker or logs an error.
TEST_F(AddSong, RefusalsAddNothing) {
  AddRow(frm->lvwFull(), {"1", "T", "A", "t", "g", song});
  AddRow(frm->lvwFull(), {"1", "Gone", "A", "t", "g", TempFolder() + "music/gone.mp3"});
  frm->lvwFull().setSelectedItem(frm->lvwFull().ListItems(2));
  lists->AddToPlaylist(&frm->lvwFull(), &frm->lvwDJPlaylist());  // the file is gone
  frm->lvwFull().setSelectedItem(frm->lvwFull().ListItems(1));
  frm->bCommandMode = true;
  lists->AddToPlaylist(&frm->lvwFull(), &frm->lvwDJPlaylist());
  frm->bCommandMode = false;
  frm->bSearching = true;
  lists->AddToPlaylist(&frm->lvwFull(), &frm->lvwDJPlaylist());
  frm->bSearching = false;
  Show(frm->lvwNotes());  // the note box shows beside the notes
  lists->AddToPlaylist(&frm->lvwFull(), &frm->lvwDJPlaylist());
  lists->AddToPlaylist(&frm->lvwDJPlaylist(), &frm->lvwAutoDJList());  // empty source
  EXPECT_EQ(frm->lvwDJPlaylist().ListItems.Count() + frm->lvwAutoDJList().ListItems.Count(), 0);
  EXPECT_EQ(Ticker(), kIdleTicker);
  EXPECT_TRUE(Errors().isEmpty());
}

// --- MoveCurrentSong ---

struct MoveCase {
  // Test name, used as the instantiated case's suffix.
  const char* name;
  // The 1-based row selected before the move.
  int selected;
  // Direction (up), and whether the move jumps by more than one row (fast).
  bool up, fast;
  // The number of rows to jump when fast is set. 0 means a single step.
  int jump;
  // The expected first letter of each title after the move.
  QStringList titles;
  // The 1-based row expected to be selected after the move.
  int selectedAfter;
};

class Move : public RowOps, public ::testing::WithParamInterface<MoveCase> {};

// A move swaps the selected row with the target row and leaves every other row in place. For
// example, down_by_two from row 1 swaps A with C, giving C, B, A.
TEST_P(Move, ExchangesWithTheTargetRow) {
  FillLetters(frm->lvwDJPlaylist(), {"A", "B", "C", "D", "E"});
  frm->lvwDJPlaylist().setSelectedItem(frm->lvwDJPlaylist().ListItems(GetParam().selected));
  lists->MoveCurrentSong(GetParam().up, GetParam().fast, GetParam().jump);
  QStringList titles;
  // Only the first letter is compared, because the column suffix is the same for every cell.
  for (const QString& cell : Column(frm->lvwDJPlaylist(), 3)) titles << cell.left(1);
  EXPECT_EQ(titles, GetParam().titles);
  EXPECT_EQ(frm->lvwDJPlaylist().SelectedItem()->Index(), GetParam().selectedAfter);
  EXPECT_EQ(Column(frm->lvwDJPlaylist(), 1), (QStringList{"1", "2", "3", "4", "5"}));
}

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

// The first move swaps A (row 1) with C (row 3). The second moves A from row 3 to row 5, swapping
// it with E: C, B, E, D, A.
TEST_F(RowOps, MoveTwiceByTwoCarriesTheSongOn) {
  FillLetters(frm->lvwDJPlaylist(), {"A", "B", "C", "D", "E"});
  frm->lvwDJPlaylist().setSelectedItem(frm->lvwDJPlaylist().ListItems(1));
  lists->MoveCurrentSong(false, true, 2);
  lists->MoveCurrentSong(false, true, 2);
  EXPECT_EQ(Column(frm->lvwDJPlaylist(), 3), (QStringList{"C2", "B2", "E2", "D2", "A2"}));
}

// Cells 6 and 8 show that all eight Most Played cells travel with the row, and a cell's colour
// travels with it.
TEST_F(RowOps, MoveCarriesEveryCellAndTheColourByName) {
  FillLetters(frm->lvwMostPlayed(), {"A", "B"});
  Show(frm->lvwMostPlayed());
  frm->lvwMostPlayed().ListItems(1).setForeColor(controls::vbGreen);
  frm->lvwMostPlayed().ListItems(2).setForeColor(controls::vbYellow);
  frm->lvwMostPlayed().setSelectedItem(frm->lvwMostPlayed().ListItems(1));
  lists->MoveCurrentSong(false, false);
  const controls::ListItem moved = frm->lvwMostPlayed().ListItems(2);
  EXPECT_EQ(moved.SubItems(6), "A6");  // Plays
  EXPECT_EQ(moved.SubItems(8), "A8");  // Filename
  EXPECT_EQ(moved.ListSubItems(8).ForeColor(), controls::vbGreen);
  // Row B's yellow colour reaches row 1 as white, while row A's green cells keep their colour.
  EXPECT_EQ(frm->lvwMostPlayed().ListItems(1).ForeColor(), controls::vbWhite);  // yellow travels as white
}

TEST_F(RowOps, MoveIsRefusedInTheIPodListAndIgnoredInNotes) {
  FillLetters(frm->lvwIPod(), {"A", "B", "C"});
  Show(frm->lvwIPod());
  frm->lvwIPod().setSelectedItem(frm->lvwIPod().ListItems(1));
  // Moving up from the first row is a no-op and shows no message, even in the iPod list.
  lists->MoveCurrentSong(true, false);  // at the edge: no message
  EXPECT_EQ(Ticker(), kIdleTicker);
  lists->MoveCurrentSong(false, false);
  EXPECT_EQ(Ticker(), "Cannot move songs in this list.");
  // Clears the message so the check on the notes list starts from an empty ticker.
  frm->lblMessage->setCaption({});
  EXPECT_EQ(Column(frm->lvwIPod(), 3), (QStringList{"A2", "B2", "C2"}));

  FillLetters(frm->lvwNotes(), {"n", "m"});
  Show(frm->lvwNotes());
  frm->lvwNotes().setSelectedItem(frm->lvwNotes().ListItems(1));
  // In the notes list a move changes nothing and shows no message.
  lists->MoveCurrentSong(false, false);
  EXPECT_EQ(Column(frm->lvwNotes(), 2), (QStringList{"n1", "m1"}));
  EXPECT_EQ(Ticker(), "");
}

// --- MixUpCurrentList ---

TEST_F(RowOps, MixUpKeepsEveryRowWholeInANewOrder) {
  // Twenty rows make a mixed order almost certain to differ from the original.
  QStringList titles;
  for (int i = 0; i < 20; ++i) titles << QString(QChar('a' + i));
  FillLetters(frm->lvwMostPlayed(), titles);
  Show(frm->lvwMostPlayed());
  frm->lvwMostPlayed().ListItems(1).setForeColor(controls::vbRed);
  // Row a is red with one blue cell. After the mix, every cell of that row reads red, so each cell
  // takes the row's colour.
  frm->lvwMostPlayed().ListItems(1).ListSubItems(3).setForeColor(controls::vbBlue);
  const QStringList original = Column(frm->lvwMostPlayed(), 3);
  lists->MixUpCurrentList();
  const QStringList first = Column(frm->lvwMostPlayed(), 3);
  EXPECT_NE(first, original);
  EXPECT_EQ(QSet<QString>(first.begin(), first.end()).size(), 20);
  for (int i = 1; i <= 20; ++i) {
    const controls::ListItem row = frm->lvwMostPlayed().ListItems(i);
    // Rows are renumbered after the mix, and every cell of a row must still carry the same letter.
    EXPECT_EQ(row.Text(), QString::number(i));
    const QString letter = row.SubItems(1).left(1);
    for (int j = 1; j <= 8; ++j) EXPECT_EQ(row.SubItems(j), letter + QString::number(j));
    const long expected = letter == "a" ? controls::vbRed : controls::vbWhite;
    for (int j = 1; j <= 8; ++j) EXPECT_EQ(row.ListSubItems(j).ForeColor(), expected);
  }
  lists->MixUpCurrentList();
  EXPECT_NE(Column(frm->lvwMostPlayed(), 3), first);
}

TEST_F(RowOps, MixUpLimit) {
  // A limit of 3 allows a list of exactly three rows. A fourth row is over the limit.
  modVariables::lngMixUpMax = 3;
  FillLetters(frm->lvwDJPlaylist(), {"a", "b", "c"});
  lists->MixUpCurrentList();
  EXPECT_EQ(Ticker(), kIdleTicker);
  FillLetters(frm->lvwDJPlaylist(), {"d"});
  frm->lvwDJPlaylist().setSelectedItem(frm->lvwDJPlaylist().ListItems(2));
  const QStringList before = Column(frm->lvwDJPlaylist(), 3);
  lists->MixUpCurrentList();
  // Over the limit, the list isn't mixed. The ticker shows the limit message instead, and the
  // order and selection stay as they were.
  EXPECT_TRUE(Ticker().startsWith("This list has more songs then the Mix-Up limit!")) << Ticker().toStdString();
  EXPECT_TRUE(Ticker().endsWith("Change this in options")) << Ticker().toStdString();
  frm->lblMessage->setCaption({});
  EXPECT_EQ(Column(frm->lvwDJPlaylist(), 3), before);
  EXPECT_EQ(frm->lvwDJPlaylist().SelectedItem()->Index(), 2);

  // With a limit of 0 and no rows, the mix is let through and shows no message.
  modVariables::lngMixUpMax = 0;
  Show(frm->lvwAutoDJList());
  lists->MixUpCurrentList();  // empty: let through, nothing to change
  EXPECT_EQ(Ticker(), "");
}

}  // namespace
}  // namespace lists
