// The song lists' shared events, reached through the list views: a click
// shows the row's song, a header click sorts, typed letters never move the
// selection, and the left button held over a selected row drags it to a deck.
#include <QDrag>
#include <QTimer>

#include "player/window/PlayerVariables.h"
#include "player/views/ViewsTest.h"

namespace player_test {
namespace {

using EventsTest = ViewsTest;

TEST_F(EventsTest, AClickOnARowShowsThatSongInEveryList) {
  for (const int page : {kSearch, kLibrary, kMostPlayed, kDJPlaylist, kAutoDJ, kRequests, kWatch, kFavorites, kNewSongs,
                         kIPod}) {
    player::views::ShowPage(*frm, page);
    controls::ListView& list = ListOfPage(page);
    list.ListItems.Clear();
    const QString a = Tagged(QString("a%1.mp3").arg(page), QString("Alpha %1").arg(page), "Band");
    const QString b = Tagged(QString("b%1.mp3").arg(page), QString("Beta %1").arg(page), "Band");
    AddSong(list, b, "90.0", "Beta");
    AddSong(list, a, "120.0", "Alpha");
    ClickRow(list, 2);
    EXPECT_TRUE(Info().startsWith(QString("Alpha %1\r\nBand\r\n").arg(page))) << Info().toStdString();
    EXPECT_EQ(frm->sInfoPanelFile, a);
    // After a sort by title (the first puts Beta on top, the second
    // Alpha) the clicked row's own song still shows.
    ClickHeader(list, 3);
    ClickHeader(list, 3);
    ASSERT_EQ(list.ListItems(1).SubItems(list.ColumnHeaders.Count() - 1), a) << "page " << page;
    ClickRow(list, 2);
    EXPECT_EQ(frm->sInfoPanelFile, b);
  }
}

TEST_F(EventsTest, AHeaderClickSortsByNumberForBPMAndReversesText) {
  player::views::ShowPage(*frm, kLibrary);
  controls::ListView& list = frm->lvwFull();
  list.ListItems.Clear();
  AddSong(list, "/m/a.mp3", "99.0", "Bravo");
  AddSong(list, "/m/b.mp3", "128.0", "Alpha");
  AddSong(list, "/m/c.mp3", "100.0", "Charlie");
  ClickHeader(list, 2);  // as numbers, not as texts ("100.0" < "128.0" < "99.0")
  EXPECT_EQ(list.ListItems(1).SubItems(1), "128.0");
  EXPECT_EQ(list.ListItems(3).SubItems(1), "99.0");
  ClickHeader(list, 3);
  const QString first = list.ListItems(1).SubItems(2);
  ClickHeader(list, 3);
  EXPECT_NE(list.ListItems(1).SubItems(2), first) << "a second click reverses";
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(list.ListItems(n).Text(), QString::number(n)) << "renumbered";
}

// The review list sorts itself, by its own header: "Title" is its second
// column, where New Songs has "BPM".
TEST_F(EventsTest, AHeaderClickOnTheReviewListSortsTheReviewListByItsOwnColumn) {
  player::views::ShowPage(*frm, kNewSongs);
  frm->picPLMenu()(129).show();
  controls::ListView& review = frm->lvwNewSongs(1);
  review.setVisible(true);
  controls::ListView& newSongs = frm->lvwNewSongs(0);
  newSongs.ListItems.Clear();
  AddSong(newSongs, "/m/x.mp3", "140.0", "X");
  AddSong(newSongs, "/m/y.mp3", "90.0", "Y");
  review.ListItems.Clear();
  for (const char* title : {"Zulu", "Alpha", "Mike"}) {
    controls::ListItem row = review.ListItems.Add(QString::number(review.ListItems.Count() + 1));
    row.setSubItems(1, title);
    row.setSubItems(4, QString("/m/%1.mp3").arg(title));
  }
  ClickHeader(review, 2);
  ClickHeader(review, 2);
  EXPECT_EQ(review.ListItems(1).SubItems(1), "Alpha");
  EXPECT_EQ(review.ListItems(3).SubItems(1), "Zulu");
  EXPECT_EQ(newSongs.ListItems(1).SubItems(1), "140.0") << "New Songs keeps its order";
}

TEST_F(EventsTest, TypedLettersNeverMoveTheSelection) {
  player::views::ShowPage(*frm, kLibrary);
  controls::ListView& list = frm->lvwFull();
  list.ListItems.Clear();
  for (const char* title : {"Apple", "Mango", "Melon", "Zebra"}) AddSong(list, QString("/m/%1.mp3").arg(title), "1.0", title);
  Select(list, 1);
  list.View()->setFocus();
  QTest::keyClicks(list.View(), "mz");
  EXPECT_EQ(SelectedRow(list), 1);
  // The arrow keys still move it.
  QTest::keyClick(list.View(), Qt::Key_Down);
  EXPECT_EQ(SelectedRow(list), 2);
}

TEST_F(EventsTest, FocusOnASongListMarksTextFocus) {
  player::views::ShowPage(*frm, kLibrary);
  modVariables::bTextFocus = false;
  frm->lvwFull().View()->setFocus();
  QCoreApplication::processEvents();
  EXPECT_TRUE(modVariables::bTextFocus);
  player::views::ShowPage(*frm, kSearch);
  frm->lvwSearch(0).View()->setFocus();
  QCoreApplication::processEvents();
  EXPECT_TRUE(modVariables::bTextFocus) << "one list to another leaves it set";
}

// A mouse move with the left button held over a list with a selected row
// starts the drag at once; dropped on deck 1 the song loads. Whether the
// platform runs the drag in a loop of its own (a display) or ends it at
// once (offscreen), the drag is taken as it stands and dropped by hand.
class DragWatch {
 public:
  explicit DragWatch(QWidget* source, std::function<void(QDrag&)> drop) : source_(source), drop_(std::move(drop)) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTimer::singleShot(0, [this] { Take(true); });
  }
  // Call after the mouse move: the drag that ended at once is still there.
  bool Dragged() {
    Take(false);
    QCoreApplication::processEvents();
    return dragged_;
  }

 private:
  void Take(bool running) {
    if (dragged_) return;
    if (auto* drag = source_->findChild<QDrag*>()) {
      dragged_ = true;
      drop_(*drag);
      if (running) QDrag::cancel();
    }
  }
  QWidget* source_;
  std::function<void(QDrag&)> drop_;
  bool dragged_ = false;
};

void MoveOver(controls::ListView& list, int row, Qt::MouseButtons held) {
  QCoreApplication::processEvents();
  QWidget* viewport = list.View()->viewport();
  const QPointF at = list.View()->visualRect(list.View()->model()->index(row - 1, 1)).center();
  QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
  QCoreApplication::sendEvent(viewport, &move);
}

TEST_F(EventsTest, TheLeftButtonHeldOverASelectedRowDragsItOntoADeck) {
  player::views::ShowPage(*frm, kLibrary);
  controls::ListView& list = frm->lvwFull();
  list.ListItems.Clear();
  const QString song = Song("deck.mp3", "dragged.mp3");
  AddRow(list, Song("clicks.mp3"));
  Select(list, AddRow(list, song));
  struct Move {
    Qt::MouseButtons held;
    bool selected;
    bool drags;
  };
  const Move moves[] = {{Qt::RightButton, true, false},
                        {Qt::LeftButton | Qt::RightButton, true, false},
                        {Qt::LeftButton, false, false},
                        {Qt::LeftButton, true, true}};
  for (const Move& m : moves) {
    if (!m.selected) list.setSelectedItem(std::nullopt);
    else Select(list, 2);
    DragWatch watch(list.View(), [&](QDrag& drag) {
      controls::SimulateDrop(&frm->lblPlayer1Stop(3), *drag.mimeData(), QPoint(2, 2));
    });
    MoveOver(list, 1, m.held);
    EXPECT_EQ(watch.Dragged(), m.drags);
  }
  EXPECT_EQ(player::decks::DeckOf(*frm, 1).s.sFilename, song);
}

TEST_F(EventsTest, NoDragStartsFromTheReviewList) {
  player::views::ShowPage(*frm, kNewSongs);
  frm->picPLMenu()(129).show();
  controls::ListView& review = frm->lvwNewSongs(1);
  review.setVisible(true);
  review.ListItems.Clear();
  controls::ListItem row = review.ListItems.Add("1");
  row.setSubItems(4, Song("deck.mp3"));
  Select(review, 1);
  DragWatch watch(review.View(), [](QDrag&) {});
  MoveOver(review, 1, Qt::LeftButton);
  EXPECT_FALSE(watch.Dragged());
}

}  // namespace
}  // namespace player_test
