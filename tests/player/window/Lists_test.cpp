// The window's list views as designed: their headers in order with their
// widths (width 0 hides a column), each shown where the DJ finds it.
#include <QCoreApplication>
#include <QHeaderView>

#include "platform/listview/ListViewWidget.h"
#include "platform/listview/StoredWidth.h"
#include "player/support/PlayerFixture.h"
#include "player/views/PageSwitch.h"

namespace player_test {
namespace {

using Column = std::pair<QString, double>;
using Columns = std::vector<Column>;

// Header indexes run from 1 to Count inclusive, so column k of the result is header k+1; a list
// with no headers gives an empty vector.
Columns Of(const controls::ListView& list) {
  Columns columns;
  for (int k = 1; k <= list.ColumnHeaders.Count(); ++k)
    columns.emplace_back(list.ColumnHeaders(k).Text(), list.ColumnHeaders(k).Width());
  return columns;
}

// The design's widths, given as the design stores them, in twips.
Columns InTwips(Columns columns) {
  // Each width goes through StoredWidthToTwips, so the tables below are written in the design's
  // stored units and compared only after conversion.
  for (Column& column : columns) column.second = controls::StoredWidthToTwips(column.second);
  return columns;
}

using ListViewsTest = PlayerTest;

// The layout shared by the plain song lists; Filename's width of 0 keeps the path column in the
// list but hidden.
const Columns kSongs = {{"Num", 1455}, {"BPM", 1517},  {"Title", 7355},  {"Artist", 7064},
                        {"Time", 2170}, {"Genre", 2565}, {"Filename", 0}};

TEST_F(ListViewsTest, EveryListHasTheColumnsOfItsDesign) {
  player::frmPlayer& frm = Window();
  struct Case {
    controls::ListView* list;
    Columns columns;
  };
  // Requests uses the song layout except for Num, which is 1490 wide instead of 1455.
  Columns requests = kSongs;
  requests[0].second = 1490;
  std::vector<Case> cases = {
      {&frm.lvwFull(), kSongs},
      {&frm.lvwAutoDJList(), kSongs},
      {&frm.lvwDJPlaylist(), kSongs},
      {&frm.lvwWatchFLDR(), kSongs},
      {&frm.lvwIPod(), kSongs},
      {&frm.lvwRequests(), requests},
      {&frm.lvwMostPlayed(),
       {{"Num", 1402}, {"BPM", 1482}, {"Title", 5239}, {"Artist", 5106}, {"Time", 1931}, {"Genre", 2672},
        {"Plays", 1455}, {"Last Play", 2937}, {"Filename", 0}}},
      {&frm.lvwNewSongs(0),
       {{"Num", 1455}, {"BPM", 1517}, {"Title", 5900}, {"Artist", 5689}, {"Time", 1931}, {"Genre", 2672},
        {"Last Play", 2937}, {"Filename", 0}}},
      {&frm.lvwNewSongs(1), {{"Num", 1455}, {"Title", 4312}, {"Artist", 4101}, {"Last Play", 2937}, {"Filename", 0}}},
      {&frm.lvwFavSecSongs(0),
       {{"Num", 1244}, {"BPM", 1482}, {"Title", 4524}, {"Artist", 3810}, {"Time", 2194}, {"Genre", 2565},
        {"Filename", 0}}},
      {&frm.lvwNotes(), {{"Num", 0}, {"Note", 14111}, {"ActualNote", 0}}},
      {&frm.lvwFavSections(), {{"Num", 0}, {"Section", 14111}}},
      {&frm.lvwWatchFLDRTemp(), {{"Num", 0}, {"Title", 7355}, {"Artist", 7064}, {"Time", 2170}, {"Genre", 2565},
                                 {"Filename", 0}}},
  };
  // Five search lists, indexes 0 through 4, all with the song layout.
  for (int i = 0; i <= 4; ++i) cases.push_back({&frm.lvwSearch(i), kSongs});
  for (const Case& c : cases) {
    // The index is part of the trace, so a failure in an indexed list names which element failed.
    SCOPED_TRACE(c.list->Name().toStdString() + " " + std::to_string(c.list->Index()));
    // Text and width are compared pairwise and in order, so a reordered, missing or extra column
    // fails here.
    EXPECT_EQ(Of(*c.list), InTwips(c.columns));
    // A list with no view has only its headers checked.
    if (!c.list->HasView()) continue;
    // What the view shows: a width-0 column not at all.
    const controls::ListViewWidget& view = *c.list->View();
    // View columns count from 0 while headers count from 1, so view column k matches c.columns[k].
    // A column counts as hidden when it is hidden or 0 wide, and that must hold exactly when its
    // design width is 0.
    for (int k = 0; k < static_cast<int>(c.columns.size()); ++k)
      EXPECT_EQ(view.isColumnHidden(k) || view.columnWidth(k) == 0, c.columns[k].second == 0) << k;
  }
  // The saved playlists: the number the load finds the chosen row by, and
  // the name.
  EXPECT_EQ(Of(frm.lvwSavedPlaylists())[0].first, "Num");
  // Only the first two header texts are checked for the saved playlists, not their widths.
  EXPECT_EQ(Of(frm.lvwSavedPlaylists())[1].first, "Name");
}

TEST_F(ListViewsTest, EachListShowsWhereTheDJFindsIt) {
  player::frmPlayer& frm = Load();
  // Page 8 holds both favorites lists; they must sit side by side, songs to the left of sections.
  player::views::ShowPage(frm, 8);
  EXPECT_TRUE(frm.lvwFavSecSongs(0).View()->isVisible());
  EXPECT_TRUE(frm.lvwFavSections().View()->isVisible());
  EXPECT_LE(frm.lvwFavSecSongs(0).View()->geometry().right(), frm.lvwFavSections().View()->geometry().left());
  // The sections list loads 12 rows, and the selected one is General.
  EXPECT_EQ(frm.lvwFavSections().ListItems.Count(), 12);
  EXPECT_EQ(frm.lvwFavSections().SelectedItem()->SubItems(1), "General");
  player::views::ShowPage(frm, 7);
  EXPECT_TRUE(frm.lvwNotes().View()->isVisible());
  EXPECT_TRUE(frm.txtNote().isVisible());
  // The note editor must not cover any part of the notes list.
  EXPECT_FALSE(frm.txtNote().geometry().intersects(frm.lvwNotes().View()->geometry()));
  // The saved playlists list only shows once panel 111 is shown.
  frm.picPLMenu()(111).show();
  EXPECT_TRUE(frm.lvwSavedPlaylists().View()->isVisible());
  // The New Songs review lies on the New Songs page.
  player::views::ShowPage(frm, 9);
  frm.picPLMenu()(129).show();
  frm.lvwNewSongs(1).setVisible(true);
  EXPECT_TRUE(frm.lvwNewSongs(1).View()->isVisible());
  // The review list's right edge must lie within panel 129's width, so it fits inside the panel.
  EXPECT_LE(frm.lvwNewSongs(1).View()->geometry().right(), frm.picPLMenu()(129).width());
}

// Every column a song list shows is in sight on its page without scrolling
// sideways, the genre (and the plays and last play where a list has them)
// included.
TEST_F(ListViewsTest, EverySongListShowsAllItsColumnsAcrossItsPage) {
  player::frmPlayer& frm = Load();
  struct Case {
    int page;
    controls::ListView* list;
  };
  const Case cases[] = {{1, &frm.lvwFull()},         {2, &frm.lvwMostPlayed()}, {3, &frm.lvwDJPlaylist()},
                        {4, &frm.lvwAutoDJList()},   {5, &frm.lvwRequests()},   {6, &frm.lvwWatchFLDR()},
                        {8, &frm.lvwFavSecSongs(0)}, {9, &frm.lvwNewSongs(0)},  {10, &frm.lvwIPod()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list->Name().toStdString());
    player::views::ShowPage(frm, c.page);
    controls::ListViewWidget& view = *c.list->View();
    // Sync runs before the header is read, so the section sizes are current.
    view.Sync();
    const QHeaderView& header = *view.header();
    // This scans back from the last section to the last one not hidden. With the song layout it
    // starts at 6 (Filename, hidden) and stops at 5 (Genre).
    int shown = header.count() - 1;
    while (shown >= 0 && header.isSectionHidden(shown)) --shown;
    // At least one column must be shown, or there is no right edge to check.
    ASSERT_GE(shown, 0);
    // The right edge of the last shown column must be within the view's width, so no sideways
    // scroll is needed.
    EXPECT_LE(header.sectionPosition(shown) + header.sectionSize(shown), view.width());
  }
}

// The list pages and panels drawn offscreen; with VELMORA_SHOT_DIR set the
// pictures are kept there for a look by eye.
TEST_F(ListViewsTest, TheListPagesDraw) {
  // Two tab-separated favorites for the General section, each row ending in CRLF.
  WriteFile(Profile("playlists/favorites/General.lst"),
            "120.0\tOne More Time\tDaft Punk\t05:20.0\tHouse\t/m/one.mp3\r\n"
            "99.0\tTeardrop\tMassive Attack\t05:29.0\tTrip-Hop\t/m/two.mp3\r\n");
  // The second quoted field holds a CRLF inside its quotes, so the note spans two lines.
  WriteFile(Profile("config/options/notes.lst"), "\"Call Ann at 9\",\"Call Ann at 9\r\nabout Friday\"\r\n");
  WriteFile(Profile("playlists/saved/Friday Warm-Up.spl"), "");
  // Both empty files count as saved playlists, the name with two dots included; the check below
  // expects 2 rows.
  WriteFile(Profile("playlists/saved/Best..Of.spl"), "");
  player::frmPlayer& frm = Load();
  frm.Playlists().LoadSavedPlaylists();
  // When the variable is unset or empty, the shots are checked but not saved.
  const QByteArray folder = qgetenv("VELMORA_SHOT_DIR");
  auto shoot = [&](const char* name) {
    QCoreApplication::processEvents();  // the views hear of their rows
    const QImage shot = frm.grab().toImage();
    // The grab must cover the whole window.
    EXPECT_EQ(shot.size(), frm.size());
    if (!folder.isEmpty()) shot.save(QString::fromUtf8(folder) + "/" + name + ".png");
  };
  player::views::ShowPage(frm, 8);
  shoot("favorites");
  player::views::ShowPage(frm, 7);
  shoot("notes");
  player::views::ShowPage(frm, 1);
  frm.picPLMenu()(111).show();
  // The panel is raised so it is drawn above the page.
  frm.picPLMenu()(111).raise();
  EXPECT_EQ(frm.lvwSavedPlaylists().ListItems.Count(), 2);
  shoot("saved");
  frm.picPLMenu()(111).hide();
  player::views::ShowPage(frm, 8);
  // This selects the first favorite song while its page is shown.
  frm.lvwFavSecSongs(0).setSelectedItem(frm.lvwFavSecSongs(0).ListItems(1));
  player::views::ShowPage(frm, 0);
  // This builds one search row with title, artist and filename in subitems 2, 3 and 6, then
  // selects it, so RemoveItemFromList acts on it before the "delete" shot.
  frm.lvwSearch(0).ListItems.Add("1");
  frm.lvwSearch(0).ListItems(1).setSubItems(2, "Teardrop");
  frm.lvwSearch(0).ListItems(1).setSubItems(3, "Massive Attack");
  frm.lvwSearch(0).ListItems(1).setSubItems(6, "/m/two.mp3");
  frm.lvwSearch(0).setSelectedItem(frm.lvwSearch(0).ListItems(1));
  frm.Playlists().RemoveItemFromList();
  shoot("delete");
}

}  // namespace
}  // namespace player_test
