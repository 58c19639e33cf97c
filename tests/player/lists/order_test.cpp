// Renumbering, the column-click sort and the keyed sort by date or number.
#include <QCoreApplication>
#include <QTest>

#include "ListsTest.h"
#include "platform/listview/ListViewWidget.h"
#include "lists/SortKeys.h"

namespace lists {
namespace {

using Order = ListsTest;

// Every row's first column is overwritten with its 1-based position, whatever it held before: odd
// rows start as "3" (duplicates) and even rows as "x" (not a number), and both come out as plain
// numbers.
TEST_F(Order, ReNumberWritesPlainPositions) {
  for (int i = 1; i <= 12; ++i) AddRow(frm->lvwDJPlaylist(), {});
  for (int i = 1; i <= 12; ++i) frm->lvwDJPlaylist().ListItems(i).setText(i % 2 ? "3" : "x");  // gaps, duplicates, words
  lists->ReNumberList(frm->lvwDJPlaylist());
  EXPECT_EQ(Column(frm->lvwDJPlaylist(), 1), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
  // The test passes only if renumbering a list with no rows returns without failing.
  lists->ReNumberList(frm->lvwNotes());  // an empty list: nothing to do
}

// The list starts ascending, so the first click flips it to descending. The text comparison
// ignores case, which is why "C" sorts above "b". The Num column is rewritten after each sort.
TEST_F(Order, TextSortFlipsTheListsOneDirectionAndRenumbers) {
  for (const char* title : {"b", "C", "a"}) AddRow(frm->lvwDJPlaylist(), {"1", title, "z", "t", "g", "/m/f"});
  // Row 1 holds "b". It ends up at row 2 after the descending sort, and the selection must follow
  // it there.
  frm->lvwDJPlaylist().setSelectedItem(frm->lvwDJPlaylist().ListItems(1));
  lists->SortPlaylist(frm->lvwDJPlaylist(), frm->lvwDJPlaylist().ColumnHeaders(3));  // Title; the list starts ascending
  EXPECT_EQ(Column(frm->lvwDJPlaylist(), 3), (QStringList{"C", "b", "a"}));
  EXPECT_EQ(Column(frm->lvwDJPlaylist(), 1), (QStringList{"1", "2", "3"}));
  EXPECT_EQ(frm->lvwDJPlaylist().SelectedItem()->SubItems(2), "b");  // the selection went with its row
  lists->SortPlaylist(frm->lvwDJPlaylist(), frm->lvwDJPlaylist().ColumnHeaders(3));
  EXPECT_EQ(Column(frm->lvwDJPlaylist(), 3), (QStringList{"a", "b", "C"}));
  // After a column-click sort the list's own automatic sorting is left off, so later row edits
  // don't reorder it.
  EXPECT_FALSE(frm->lvwDJPlaylist().Sorted());
  EXPECT_TRUE(Events().contains("Sort Playlist"));
  // Only the clicked list flips its direction. Any other list keeps its own SortOrder.
  EXPECT_EQ(frm->lvwAutoDJList().SortOrder(), controls::lvwAscending);  // other lists keep theirs
}

// The view's current row used to stay where it was while the selection
// moved with its row: Down then went on from the old place.
TEST_F(Order, AfterASortTheViewGoesOnFromTheSelectedSong) {
  controls::ListView& dj = frm->lvwDJPlaylist();
  // 17 and 40 share no factor, so (i * 17) % 40 gives each of 00..39 exactly once. The titles are
  // distinct two-digit strings that arrive scrambled.
  for (int i = 0; i < 40; ++i) AddRow(dj, {"1", QString("t%1").arg((i * 17) % 40, 2, 10, QChar('0')), "a", "t", "g", "/m/f"});
  frm->show();
  controls::ListViewWidget& view = *dj.View();
  // ListItems(3) is i = 2, and 2 * 17 = 34, so this row holds "t34".
  dj.setSelectedItem(dj.ListItems(3));  // "t34"
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    lists->SortPlaylist(dj, dj.ColumnHeaders(3));
    // Lets the view handle its pending updates before its current row is read.
    QCoreApplication::processEvents();
    const int selected = dj.SelectedItem()->Index();
    EXPECT_EQ(dj.SelectedItem()->SubItems(2), "t34");
    // Index() is 1-based and the view's row is 0-based, so the view's current row matches the
    // selection when the two differ by one.
    EXPECT_EQ(view.currentIndex().row(), selected - 1);
    QTest::keyClick(&view, Qt::Key_Down);
    ASSERT_TRUE(dj.SelectedItem());
    EXPECT_EQ(dj.SelectedItem()->Index(), selected + 1);
    // The first pass sorts descending, so the row below "t34" is "t33". The second pass sorts
    // ascending, so the row below is "t35".
    EXPECT_EQ(dj.SelectedItem()->SubItems(2), pass == 0 ? "t33" : "t35");
    dj.setSelectedItem(dj.ListItems(selected));  // back on "t34" for the other direction
  }
}

// Each title holds the row's original number, so the titles show the order the Num text sort
// produced. The list starts set to descending so the click sorts ascending, giving "1", "10",
// "11", "2" rather than 1, 2, 3.
TEST_F(Order, NumColumnSortsAsTextThenRenumbers) {
  for (int i = 0; i < 11; ++i) AddRow(frm->lvwDJPlaylist(), {"", QString::number(i + 1)});
  frm->lvwDJPlaylist().setSortOrder(controls::lvwDescending);
  lists->SortPlaylist(frm->lvwDJPlaylist(), frm->lvwDJPlaylist().ColumnHeaders(1));
  EXPECT_EQ(Column(frm->lvwDJPlaylist(), 3).mid(0, 4), (QStringList{"1", "10", "11", "2"}));
  EXPECT_EQ(Column(frm->lvwDJPlaylist(), 1).mid(0, 4), (QStringList{"1", "2", "3", "4"}));
}

// With no rows the sort returns early. It doesn't flip the direction and doesn't log "Sort
// Playlist", unlike the keyed sort of an empty list further down.
TEST_F(Order, EmptyListIsNotSortedAndLogsNothing) {
  lists->SortPlaylist(frm->lvwDJPlaylist(), frm->lvwDJPlaylist().ColumnHeaders(3));
  EXPECT_EQ(frm->lvwDJPlaylist().SortOrder(), controls::lvwAscending);
  EXPECT_FALSE(Events().contains("Sort Playlist"));
}

// In ascending order: no number first, then from the most negative up.
TEST_F(Order, BpmSortsByNumberBothWays) {
  // The list mixes positives, a decimal, negatives near zero, an empty cell and a word, so both
  // the number keys and the no-number case are exercised.
  for (const char* bpm : {"120", "95.5", "", "N/A", "-3", "-20", "-0.5", "-1"}) AddRow(frm->lvwDJPlaylist(), {bpm, "t"});
  // Each BPM cell gets a tag so the test can check that tags move with their cells.
  for (int i = 1; i <= frm->lvwDJPlaylist().ListItems.Count(); ++i) frm->lvwDJPlaylist().ListItems(i).ListSubItems(1).setTag("tag" + QString::number(i));
  frm->lvwDJPlaylist().setSortOrder(controls::lvwDescending);
  lists->SortPlaylist(frm->lvwDJPlaylist(), frm->lvwDJPlaylist().ColumnHeaders(2));
  // Rows with no number ("" and "N/A") have empty keys, so they sort first and keep their order.
  // The numbers follow from -20 up to 120.
  EXPECT_EQ(Column(frm->lvwDJPlaylist(), 2), (QStringList{"", "N/A", "-20", "-3", "-1", "-0.5", "95.5", "120"}));
  EXPECT_EQ(Column(frm->lvwDJPlaylist(), 1), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
  // The tag set on row 1 ("120") must now be on row 8, where "120" ended up.
  EXPECT_EQ(frm->lvwDJPlaylist().ListItems(8).ListSubItems(1).Tag(), "tag1");  // tags came back with their cells
  lists->SortPlaylist(frm->lvwDJPlaylist(), frm->lvwDJPlaylist().ColumnHeaders(2));
  // Descending reverses the number order but not the no-number rows: "" still comes before "N/A",
  // and both now sit last.
  EXPECT_EQ(Column(frm->lvwDJPlaylist(), 2), (QStringList{"120", "95.5", "-0.5", "-1", "-3", "-20", "", "N/A"}));
  // The BPM column goes through the keyed number sort, which logs no "Sort Playlist" event.
  EXPECT_FALSE(Events().contains("Sort Playlist"));
}

// In Most Played, column 7 is Plays and column 8 is Last Play. The list starts descending, so the
// first sort is ascending by number: 9, 10, 100, not the text order 10, 100, 9.
TEST_F(Order, PlaysAndLastPlaySortByValueInMostPlayed) {
  AddRow(frm->lvwMostPlayed(), {"1", "a", "x", "t", "g", "9", "12/1/2004 10:00:00 AM", "/m/a"});
  AddRow(frm->lvwMostPlayed(), {"1", "b", "x", "t", "g", "100", "never", "/m/b"});
  AddRow(frm->lvwMostPlayed(), {"1", "c", "x", "t", "g", "10", "1/2/2005 9:30:00 AM", "/m/c"});
  frm->lvwMostPlayed().setSortOrder(controls::lvwDescending);
  lists->SortPlaylist(frm->lvwMostPlayed(), frm->lvwMostPlayed().ColumnHeaders(7));
  EXPECT_EQ(Column(frm->lvwMostPlayed(), 7), (QStringList{"9", "10", "100"}));
  lists->SortPlaylist(frm->lvwMostPlayed(), frm->lvwMostPlayed().ColumnHeaders(8));  // the direction flips on: descending
  // Latest date first: c (2005), then a (2004), then b, whose "never" has no date key and so sorts
  // last.
  EXPECT_EQ(Column(frm->lvwMostPlayed(), 3), (QStringList{"c", "a", "b"}));
  lists->SortPlaylist(frm->lvwMostPlayed(), frm->lvwMostPlayed().ColumnHeaders(8));
  // Ascending puts b's empty date key first, then the 2004 and 2005 dates.
  EXPECT_EQ(Column(frm->lvwMostPlayed(), 3), (QStringList{"b", "a", "c"}));
  EXPECT_FALSE(Events().contains("Sort Playlist"));
}

// Rows whose numbers are equal, however written, keep their order in both
// directions, as a sort by their keys' texts keeps it.
TEST_F(Order, EqualNumbersKeepTheirOrderBothWays) {
  controls::ListView& dj = frm->lvwDJPlaylist();
  // Rows a, c, e and h all hold 128 written four ways. g holds 127.9 and sits just below them. d
  // and f hold no number.
  const char* const rows[][2] = {{"128", "a"}, {"130", "b"}, {"128.0", "c"}, {"N/A", "d"}, {"128", "e"},
                                 {"", "f"},    {"127.9", "g"}, {"+128", "h"}};
  for (const auto& [bpm, title] : rows) AddRow(dj, {bpm, title});
  lists->SortListBySpecialType(dj, dj.ColumnHeaders(2), "NUMBER");  // the list starts ascending: descending now
  // Descending: 130 first, then the four 128s in their original order a, c, e, h, then 127.9, then
  // the rows with no number, d before f.
  EXPECT_EQ(Column(dj, 3), (QStringList{"b", "a", "c", "e", "h", "g", "d", "f"}));
  EXPECT_EQ(Column(dj, 1), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
  lists->SortListBySpecialType(dj, dj.ColumnHeaders(2), "NUMBER");
  // Ascending keeps the same tie order a, c, e, h. The no-number rows d and f now come first,
  // still in their original order.
  EXPECT_EQ(Column(dj, 3), (QStringList{"d", "f", "g", "a", "c", "e", "h", "b"}));
  // After a keyed sort by the header numbered 2, SortKey reads 1 and the automatic sort stays off.
  EXPECT_EQ(dj.SortKey(), 1);
  EXPECT_FALSE(dj.Sorted());
}

TEST_F(Order, KeyedSortOfAnEmptyListStillFlips) {
  // Unlike SortPlaylist on an empty list, the keyed sort flips the direction even when there are
  // no rows.
  lists->SortListBySpecialType(frm->lvwDJPlaylist(), frm->lvwDJPlaylist().ColumnHeaders(2), "NUMBER");
  EXPECT_EQ(frm->lvwDJPlaylist().SortOrder(), controls::lvwDescending);
}

TEST(SortKeys, NumberKeys) {
  // The integer part is left-padded to 30 digits (27 zeros + "120") and the fraction is
  // right-padded to 30 digits ("5" + 29 zeros). Adding the point gives 30 + 1 + 30 = 61
  // characters, so the keys compare correctly as text.
  EXPECT_EQ(NumberSortKey("120.5"), QString(27, '0') + "120." + "5" + QString(29, '0'));
  EXPECT_EQ(NumberSortKey("120"), NumberSortKey("120.0"));
  EXPECT_EQ(NumberSortKey("120").size(), 61);
  // A negative key is one character longer than a positive one because of its leading "&". '&'
  // comes before every digit in ASCII, so every negative sorts below every non-negative.
  EXPECT_EQ(NumberSortKey("-3").size(), 62);
  EXPECT_TRUE(NumberSortKey("-3").startsWith("&"));
  // Text that doesn't parse as a number, and empty text, both give an empty key. An empty key
  // sorts before every non-empty one.
  EXPECT_EQ(NumberSortKey("N/A"), "");
  EXPECT_EQ(NumberSortKey(""), "");
  // The digits of a negative key are reversed (see ReverseSortKey), so a larger magnitude gives a
  // smaller key and -20 sorts below -3.
  EXPECT_LT(NumberSortKey("-20"), NumberSortKey("-3"));
  EXPECT_LT(NumberSortKey("-1"), NumberSortKey("-0.5"));
  EXPECT_LT(NumberSortKey("-0.5"), NumberSortKey("0"));
  EXPECT_LT(NumberSortKey("9"), NumberSortKey("10"));
  // Each digit d becomes 9 - d and the point stays in place: 0→9, 5→4.
  EXPECT_EQ(ReverseSortKey("0123456789.5"), "9876543210.4");
  // Neighbouring doubles keep their order; a number with more than thirty
  // decimals is cut to thirty.
  EXPECT_LT(NumberSortKey("0.1"), NumberSortKey("0.10000000000000002"));
  // 1e-40 has no nonzero digit within the first thirty decimals, so its key equals the key for 0
  // and is the usual 61 characters long.
  EXPECT_EQ(NumberSortKey("1e-40"), NumberSortKey("0"));
  EXPECT_EQ(NumberSortKey("1e-40").size(), 61);
}

TEST(SortKeys, DateKeys) {
  // Month/day/year with a 12-hour time becomes yyyyMMddhhmmss in 24-hour form, so the keys sort in
  // time order as text.
  EXPECT_EQ(DateSortKey("12/1/2004 9:30:05 AM"), "20041201093005");
  // PM adds twelve hours: 9:30 PM becomes 21:30:00.
  EXPECT_EQ(DateSortKey("1/2/2005 9:30:00 PM"), "20050102213000");
  // A date without a time is taken as midnight.
  EXPECT_EQ(DateSortKey("1/2/2005"), "20050102000000");
  // Text that isn't a date gives an empty key, which sorts first when ascending.
  EXPECT_EQ(DateSortKey("never"), "");
}

}  // namespace
}  // namespace lists
