/*
 * Drives a ListView's Qt widget through its model, selection model, header and viewport to check
 * that rows, column widths, colours, selection and input match on both sides. The fixture builds
 * seven columns on an 800 by 400 window, with Filename at width 0, and creates the view before any
 * row exists. Most tests therefore add rows and then call platform::DoEvents before reading the
 * model, because appended rows are only handed over there. Clicks and keys are sent as synthesized
 * Qt events, and the list's event handlers are lambdas that record what they receive.
 */
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWidget>

#include "platform/Events.h"
#include "platform/listview/ListView.h"
#include "platform/listview/ListViewWidget.h"
#include "support/VelmoraTest.h"

namespace {

using controls::ListView;

class ListViewWidgetTest : public testing_support::VelmoraTest {
 protected:
  // Widths are in twips. Filename gets 0 so the view hides it, and every other column gets 1500,
  // which the first test expects to show as 100 pixels.
  void SetUp() override {
    VelmoraTest::SetUp();
    window.resize(800, 400);
    for (const char* header : {"Num", "BPM", "Title", "Artist", "Time", "Genre", "Filename"})
      lvw.ColumnHeaders.Add(header, std::string(header) == "Filename" ? 0 : 1500);
    // The view is made before any row exists, so every row added later has to reach it through the
    // model.
    view = lvw.View(&window);
    view->setGeometry(0, 0, 800, 400);
    window.show();
  }
  // Each row's text is its 1-based position when it is added, and its subitems come from the loop
  // counter. Five rows on an empty list are therefore "1".."5", titled "Title 0".."Title 4".
  void addRows(int n) {
    for (int i = 0; i < n; ++i) {
      auto item = lvw.ListItems.Add(QString::number(lvw.ListItems.Count() + 1));
      item.setSubItems(2, QString("Title %1").arg(i));
      item.setSubItems(6, QString("/music/%1.mp3").arg(i));
    }
  }
  // Model rows and columns count from 0, while ListItems and ColumnHeaders count from 1.
  QModelIndex at(int row, int column = 0) { return view->model()->index(row, column); }
  void click(QWidget* target, QPoint pos, QEvent::Type type = QEvent::MouseButtonPress,
             Qt::MouseButton button = Qt::LeftButton) {
    // A release reports NoButton as the buttons held, since none is down after it. A press reports
    // the button itself.
    QMouseEvent event(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  }
  void clickRow(int row) {
    // Clicks land in the middle of the Title cell, a column that has text in every row and is not
    // hidden.
    const QPoint pos = view->visualRect(at(row, 2)).center();
    click(view->viewport(), pos);
    click(view->viewport(), pos, QEvent::MouseButtonRelease);
  }

  QWidget window;
  ListView lvw;
  controls::ListViewWidget* view = nullptr;
};

TEST_F(ListViewWidgetTest, ShowsRowsColumnsAndHidesZeroWidthColumns) {
  addRows(3);
  platform::DoEvents();
  EXPECT_EQ(view->model()->rowCount(), 3);
  EXPECT_EQ(view->model()->columnCount(), 7);
  EXPECT_EQ(view->model()->data(at(1, 2)).toString(), "Title 1");
  EXPECT_EQ(view->model()->headerData(2, Qt::Horizontal).toString(), "Title");
  // 1500 twips become 100 pixels, which is 15 twips to a pixel.
  EXPECT_EQ(view->columnWidth(2), 100);  // 1500 twips
  EXPECT_TRUE(view->isColumnHidden(6));
  EXPECT_EQ(controls::ListView::FromWidget(view), &lvw);
  EXPECT_EQ(controls::ListView::FromWidget(&window), nullptr);
}

TEST_F(ListViewWidgetTest, ABulkAddOfAHundredThousandRowsReachesTheViewInOneGo) {
  int inserts = 0;
  QObject::connect(view->model(), &QAbstractItemModel::rowsInserted, [&] { ++inserts; });
  addRows(100000);
  // Appended rows are held back until events are processed, and then they arrive as a single
  // rowsInserted rather than one per row.
  EXPECT_EQ(view->model()->rowCount(), 0);  // not yet told
  platform::DoEvents();
  EXPECT_EQ(inserts, 1);
  EXPECT_EQ(view->model()->rowCount(), 100000);
  EXPECT_EQ(view->model()->data(at(99999, 2)).toString(), "Title 99999");
}

TEST_F(ListViewWidgetTest, CellColoursReachTheForegroundRole) {
  lvw.setForeColor(controls::SystemColor(0));
  addRows(2);
  lvw.ListItems(1).setForeColor(controls::vbRed);
  lvw.ListItems(1).ListSubItems(2).setForeColor(controls::RGB(0, 255, 0));
  platform::DoEvents();
  // ListItems(1) is model row 0. The row colour covers column 0, the subitem colour replaces it in
  // column 2 only, and column 1 falls back to the list's own ForeColor.
  EXPECT_EQ(view->model()->data(at(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
  EXPECT_EQ(view->model()->data(at(0, 2), Qt::ForegroundRole).value<QColor>(), QColor(0, 255, 0));
  EXPECT_EQ(view->model()->data(at(0, 1), Qt::ForegroundRole).value<QColor>(),
            controls::ToQColor(controls::SystemColor(0)));

  // A colour set on a row the view already shows is repainted.
  int changes = 0;
  // Only the colour change on the row already shown should raise dataChanged, and only once.
  QObject::connect(view->model(), &QAbstractItemModel::dataChanged, [&] { ++changes; });
  lvw.ListItems(2).setForeColor(controls::vbYellow);
  platform::DoEvents();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(view->model()->data(at(1, 0), Qt::ForegroundRole).value<QColor>(), QColor(255, 255, 0));
}

TEST_F(ListViewWidgetTest, SelectionFromCodeReachesTheView) {
  addRows(5);
  lvw.setSelectedItem(lvw.ListItems(4));
  lvw.Refresh();
  // Item 4 is view row 3, and both the view's selection and its current index follow it.
  EXPECT_TRUE(view->selectionModel()->isRowSelected(3, {}));
  EXPECT_EQ(view->selectionModel()->selectedRows().size(), 1);
  EXPECT_EQ(view->currentIndex().row(), 3);

  lvw.ListItems(2).setSelected(true);
  lvw.Refresh();
  EXPECT_TRUE(view->selectionModel()->isRowSelected(1, {}));
  // The list is single-select, so selecting item 2 drops item 4.
  EXPECT_FALSE(view->selectionModel()->isRowSelected(3, {}));

  // Sorting keeps the selected row selected where it went.
  lvw.setSortKey(2);
  lvw.setSortOrder(controls::lvwDescending);
  lvw.setSorted(true);
  lvw.Refresh();
  EXPECT_EQ(view->model()->rowCount(), 5);
  // Sorted descending by title, the rows run "Title 4" to "Title 0". The selected item 2, holding
  // "Title 1", lands fourth: view row 3, list index 4.
  EXPECT_TRUE(view->selectionModel()->isRowSelected(3, {}));
  EXPECT_EQ(lvw.SelectedItem()->Index(), 4);
}

// A removed row: the list decides which row is selected after it, and the
// view shows exactly that, whatever it would choose on its own.
TEST_F(ListViewWidgetTest, AfterARemoveTheViewShowsTheListsSelection) {
  struct Case {
    const char* name;
    bool multi;
    QList<int> selected;  // from 1, the last one clicked last
    bool unselect;        // the selection taken away by code afterwards
    int removed;
    QList<int> after;
  };
  const Case cases[] = {
      {"the selected row: the next one takes its place", false, {2}, false, 2, {2}},
      {"the selected last row: the new last row", false, {5}, false, 5, {4}},
      {"a row above the selected one", false, {3}, false, 1, {2}},
      {"the current row, selected no more: none", false, {2}, true, 2, {}},
      {"one of several selected rows: the others stay", true, {2, 4}, false, 4, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lvw.ListItems.Clear();
    lvw.setMultiSelect(c.multi);
    addRows(5);
    platform::DoEvents();
    // Rows in the cases count from 1, while clickRow counts from 0.
    for (int row : c.selected) clickRow(row - 1);
    // The first listed row is selected again from code, so both listed rows end up selected, with
    // the last one clicked last.
    if (c.multi) lvw.ListItems(c.selected.first()).setSelected(true);
    if (c.unselect) lvw.setSelectedItem(std::nullopt);
    platform::DoEvents();

    lvw.ListItems.Remove(c.removed);
    platform::DoEvents();
    QList<int> inList, inView;
    for (int row = 1; row <= lvw.ListItems.Count(); ++row)
      if (lvw.ListItems(row).Selected()) inList << row;
    // Selected view rows are 0-based and come in no set order, so they are shifted by one and
    // sorted before being compared with the list's.
    for (const QModelIndex& index : view->selectionModel()->selectedRows()) inView << index.row() + 1;
    std::sort(inView.begin(), inView.end());
    EXPECT_EQ(inList, c.after);
    EXPECT_EQ(inView, c.after);
    EXPECT_EQ(lvw.SelectedItem().has_value(), !c.after.isEmpty());
  }
}

TEST_F(ListViewWidgetTest, AClickInTheViewSelectsTheRowAndRaisesTheEventsInOrder) {
  addRows(5);
  platform::DoEvents();
  QStringList events;
  lvw.MouseDown = [&](int button, int, float, float) { events << QString("down %1").arg(button); };
  lvw.MouseUp = [&](int button, int, float, float) { events << QString("up %1").arg(button); };
  lvw.ItemClick = [&](controls::ListItem item) { events << QString("item %1").arg(item.Index()); };
  lvw.Click = [&] { events << "click"; };
  clickRow(2);
  // View row 2 is item 3. ItemClick comes between MouseDown and MouseUp, and Click comes last.
  EXPECT_EQ(events, QStringList({"down 1", "item 3", "up 1", "click"}));
  ASSERT_TRUE(lvw.SelectedItem());
  EXPECT_EQ(lvw.SelectedItem()->Index(), 3);
  EXPECT_TRUE(lvw.ListItems(3).Selected());

  // A click on view row 0 moves the single selection to item 1 and clears item 3.
  clickRow(0);
  EXPECT_EQ(lvw.SelectedItem()->Index(), 1);
  EXPECT_FALSE(lvw.ListItems(3).Selected());
}

TEST_F(ListViewWidgetTest, AHeaderClickIsReportedAndSortsNothingByItself) {
  addRows(3);
  platform::DoEvents();
  int clicked = 0;
  lvw.ColumnClick = [&](controls::ColumnHeader& header) { clicked = header.Index(); };
  QHeaderView* header = view->header();
  // The point is five pixels past the left edge of the third section, inside the Title header,
  // whose ColumnHeader index is 3.
  const QPoint pos(header->sectionViewportPosition(2) + 5, header->height() / 2);
  click(header->viewport(), pos);
  click(header->viewport(), pos, QEvent::MouseButtonRelease);
  EXPECT_EQ(clicked, 3);
  // Row 1 is still first, so the click did not sort the list.
  EXPECT_EQ(lvw.ListItems(1).Text(), "1");
}

TEST_F(ListViewWidgetTest, EnsureVisibleScrollsJustFarEnoughToShowTheRow) {
  addRows(1000);
  platform::DoEvents();
  EXPECT_EQ(view->verticalScrollBar()->value(), 0);
  // Item 700 is model row 699, far below the first screenful of rows.
  lvw.ListItems(700).EnsureVisible();
  const QRect shown = view->visualRect(at(699));
  EXPECT_TRUE(view->viewport()->rect().contains(shown)) << shown.y();
  EXPECT_GT(view->verticalScrollBar()->value(), 0);
  // Scrolling far enough to show row 699 pushes row 0 out of the viewport.
  EXPECT_FALSE(view->viewport()->rect().intersects(view->visualRect(at(0))));
}

TEST_F(ListViewWidgetTest, RemovingAndInsertingRowsKeepsTheViewInStep) {
  addRows(4);
  platform::DoEvents();
  // The texts go from "1".."4" to "2","3","4", then to "new","2","3","4", and removing item 4
  // leaves "new","2","3".
  lvw.ListItems.Remove(1);
  lvw.ListItems.Add(1, "new");
  lvw.ListItems.Remove(4);
  platform::DoEvents();
  ASSERT_EQ(view->model()->rowCount(), 3);
  EXPECT_EQ(view->model()->data(at(0)).toString(), "new");
  EXPECT_EQ(view->model()->data(at(1)).toString(), "2");
  lvw.ListItems.Clear();
  platform::DoEvents();
  EXPECT_EQ(view->model()->rowCount(), 0);
}

// A row inserted at a position is on screen in its place at once: the
// view holds every row in the list's order right after the insert, before
// anything else could bring it up to date.
TEST_F(ListViewWidgetTest, ARowInsertedAtAPositionIsShownInItsPlaceAtOnce) {
  for (int place : {1, 3, 5}) {
    SCOPED_TRACE(place);
    lvw.ListItems.Clear();
    addRows(5);
    platform::DoEvents();
    // No DoEvents follows here: unlike an append, a positional Add has to update the model at
    // once.
    lvw.ListItems.Add(place, "new").setSubItems(2, "New Title");
    ASSERT_EQ(view->model()->rowCount(), 6);
    for (int row = 1; row <= 6; ++row) {
      // Each model row must match the list item at the same place, in both its text and its title.
      EXPECT_EQ(view->model()->data(at(row - 1)).toString(), lvw.ListItems(row).Text()) << row;
      EXPECT_EQ(view->model()->data(at(row - 1, 2)).toString(), lvw.ListItems(row).SubItems(2)) << row;
    }
    EXPECT_EQ(view->model()->data(at(place - 1, 2)).toString(), "New Title");
    EXPECT_TRUE(view->visualRect(at(place - 1)).isValid());
  }
}

TEST_F(ListViewWidgetTest, KeysReachTheHandlersAndAZeroedCharacterNeverSearches) {
  addRows(30);
  lvw.setSelectedItem(lvw.ListItems(1));
  lvw.Refresh();
  int keyDown = 0;
  // Qt::Key_2 equals the character code of '2', and KeyDown receives that value as its key code.
  lvw.KeyDown = [&](int& keyCode, int&) { keyDown = keyCode; };
  // Zeroing the character swallows it, so the view's type-ahead gets nothing and the selection
  // stays on item 1.
  lvw.KeyPress = [&](int& keyAscii) { keyAscii = 0; };
  QKeyEvent press(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2");
  QApplication::sendEvent(view, &press);
  EXPECT_EQ(keyDown, '2');
  EXPECT_EQ(lvw.SelectedItem()->Index(), 1);

  // Without the handler the view's own type-ahead would move the selection.
  lvw.KeyPress = nullptr;
  QKeyEvent again(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2");
  QApplication::sendEvent(view, &again);
  // Type-ahead on "2" finds item 2, whose text is "2".
  EXPECT_EQ(lvw.SelectedItem()->Index(), 2);
}

TEST_F(ListViewWidgetTest, AutoSizeFitsAColumnToItsTextAndTheLastColumnToTheRest) {
  addRows(3);
  lvw.ListItems(2).setSubItems(2, "A title much longer than the column is wide at first");
  // AutoSizeColumn takes a 0-based view column. Column 2 is ColumnHeaders(3), Title, and its new
  // width in twips must match the view's width in pixels.
  ASSERT_TRUE(lvw.AutoSizeColumn(2));
  const double title = lvw.ColumnHeaders(3).Width();
  EXPECT_GT(title, 1500);
  EXPECT_EQ(view->columnWidth(2), controls::TwipsToPixels(title));

  // Column 6 is the last one, Filename, hidden at width 0. Sized as the last column, it stretches
  // to at least the viewport width the first six columns leave over.
  ASSERT_TRUE(lvw.AutoSizeColumn(6));
  int others = 0;
  for (int k = 0; k < 6; ++k) others += view->columnWidth(k);
  EXPECT_GE(controls::TwipsToPixels(lvw.ColumnHeaders(7).Width()), view->viewport()->width() - others);

  EXPECT_FALSE(lvw.AutoSizeColumn(-1));  // a list without columns asks for column -1
  EXPECT_FALSE(lvw.AutoSizeColumn(7));
}

TEST_F(ListViewWidgetTest, AColumnTheUserResizesKeepsItsWidthInTwips) {
  // 200 pixels at 15 twips each is 3000 twips, written back to ColumnHeaders(4), which is view
  // column 3.
  view->header()->resizeSection(3, 200);
  EXPECT_EQ(lvw.ColumnHeaders(4).Width(), 3000);
}

// This test has no fixture. The list is filled and a row selected with no widget present, and View
// must bring in both at once, with no DoEvents before the checks.
TEST(ListViewWithoutWindow, AViewMadeLaterShowsTheRowsAlreadyThere) {
  ListView lvw;
  lvw.ColumnHeaders.Add("Num", 600);
  lvw.ColumnHeaders.Add("Title", 3000);
  lvw.ListItems.Add("1").setSubItems(1, "first");
  lvw.ListItems.Add("2").setSubItems(1, "second");
  lvw.setSelectedItem(lvw.ListItems(2));
  EXPECT_FALSE(lvw.Drag());  // nothing to drag from without a window

  QWidget window;
  auto* view = lvw.View(&window);
  EXPECT_EQ(view->model()->rowCount(), 2);
  EXPECT_EQ(view->model()->data(view->model()->index(1, 1)).toString(), "second");
  EXPECT_TRUE(view->selectionModel()->isRowSelected(1, {}));
}

}  // namespace
