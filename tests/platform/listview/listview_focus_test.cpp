// The selected row is the highlighted row: a list just filled highlights and
// names its first row, and a list names no row that it does not show
// highlighted, whatever moved the focus.
#include <QStringList>
#include <QTest>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Events.h"
#include "platform/listview/ListView.h"
#include "platform/listview/ListViewWidget.h"
#include "support/VelmoraTest.h"

namespace {

using controls::ListView;

// The sub-item that holds a song's title. With the headers Num, BPM and Title, the Num column is
// the row's own Text, sub-item 1 is BPM and sub-item 2 is Title.
constexpr int kTitle = 2;

// Each row's text is its position when it is added, Count() + 1. Adding {"b", "c"} to a one-row
// list therefore gives texts "2" and "3".
void AddSongs(ListView& list, const QStringList& titles) {
  for (const QString& title : titles)
    list.ListItems.Add(QString::number(list.ListItems.Count() + 1)).setSubItems(kTitle, title);
}

// The title of the row the list names as selected ("none" without one), its
// position, and the titles of the rows that are highlighted.
QString Named(ListView& list) {
  // SelectedItem is empty when the list names no row. Index counts from 1, so the first row reads
  // "a at 1".
  const std::optional<controls::ListItem> named = list.SelectedItem();
  return named ? QString("%1 at %2").arg(named->SubItems(kTitle)).arg(named->Index()) : QString("none");
}

// Walks positions 1 to Count(), since ListItems is indexed from 1, and keeps the titles of the
// Selected() rows in row order.
QStringList Highlighted(ListView& list) {
  QStringList titles;
  for (int i = 1; i <= list.ListItems.Count(); ++i)
    if (list.ListItems(i).Selected()) titles << list.ListItems(i).SubItems(kTitle);
  return titles;
}

// Gives the view tests a list with the same three headers the table cases build, so sub-item
// kTitle lies within the columns.
class ListFocusTest : public testing_support::VelmoraTest {
 protected:
  void SetUp() override {
    VelmoraTest::SetUp();
    for (const char* header : {"Num", "BPM", "Title"}) lvw.ColumnHeaders.Add(header, 1000);
  }
  ListView lvw;
};

TEST_F(ListFocusTest, TheNamedRowIsTheHighlightedRow) {
  struct Case {
    const char* name;
    bool multi;
    std::function<void(ListView&)> act;
    QString named;
    QStringList highlighted;
  };
  // Each case runs on a list of its own; see the loop below.
  const std::vector<Case> cases = {
      {"an empty list names no row", false, [](ListView&) {}, "none", {}},
      {"the first row added is named and highlighted", false, [](ListView& l) { AddSongs(l, {"a", "b", "c"}); },
       "a at 1",
       {"a"}},
      {"rows added to a list with rows leave the selection where it is", false,
       [](ListView& l) {
         AddSongs(l, {"a"});
         AddSongs(l, {"b", "c"});
       },
       "a at 1",
       {"a"}},
      {"a row inserted above it: the selection stays with its row", false,
       [](ListView& l) {
         AddSongs(l, {"a", "b"});
         // Inserting at position 1 pushes "a" down to 2. The selection follows the row, not the
         // position.
         l.ListItems.Add(1, "0").setSubItems(kTitle, "z");
       },
       "a at 2",
       {"a"}},
      {"cleared: none, then the first row of the next filling", false,
       [](ListView& l) {
         AddSongs(l, {"a", "b"});
         l.ListItems.Clear();
         AddSongs(l, {"x", "y"});
       },
       "x at 1",
       {"x"}},
      {"cleared and left empty: none", false,
       [](ListView& l) {
         AddSongs(l, {"a", "b"});
         l.ListItems.Clear();
       },
       "none",
       {}},
      {"the selected row removed: the row that takes its place", false,
       [](ListView& l) {
         AddSongs(l, {"a", "b", "c"});
         // The selected row 1 goes, and "b" moves up into position 1 and takes the selection over.
         l.ListItems.Remove(1);
       },
       "b at 1",
       {"b"}},
      {"the selected last row removed: the new last row", false,
       [](ListView& l) {
         AddSongs(l, {"a", "b", "c"});
         // No row follows the removed last row, so the selection falls back to the row before it.
         l.setSelectedItem(l.ListItems(3));
         l.ListItems.Remove(3);
       },
       "b at 2",
       {"b"}},
      {"the only row removed: none", false,
       [](ListView& l) {
         AddSongs(l, {"a"});
         l.ListItems.Remove(1);
       },
       "none",
       {}},
      {"several rows removed at once: the next row that stays", false,
       [](ListView& l) {
         AddSongs(l, {"a", "b", "c", "d"});
         // Removes rows 1, 2 and 4 in one call. The first row that stays after "a" is "c", which
         // then stands at position 1.
         const int gone[] = {1, 2, 4};
         l.ListItems.Remove(gone);
       },
       "c at 1",
       {"c"}},
      {"a row below it removed: the selection stays", false,
       [](ListView& l) {
         AddSongs(l, {"a", "b"});
         l.ListItems.Remove(2);
       },
       "a at 1",
       {"a"}},
      {"sorted: the selection goes with its row", false,
       [](ListView& l) {
         AddSongs(l, {"c", "a", "b"});
         // An ascending sort by title turns c, a, b into a, b, c. The selected "c" moves to 3.
         l.setSortKey(kTitle);
         l.setSorted(true);
       },
       "c at 3",
       {"c"}},
      {"another row selected: that row alone", false,
       [](ListView& l) {
         AddSongs(l, {"a", "b", "c"});
         l.setSelectedItem(l.ListItems(2));
       },
       "b at 2",
       {"b"}},
      {"the selected row no longer highlighted: no row is named", false,
       [](ListView& l) {
         AddSongs(l, {"a", "b", "c"});
         // In single selection, selecting row 2 takes the selection away from row 1. Unselecting
         // row 2 then leaves no row named, with no fallback to another row.
         l.ListItems(2).setSelected(true);
         l.ListItems(2).setSelected(false);
       },
       "none",
       {}},
      {"an outlined row that is not highlighted, removed: the next is not named either", false,
       [](ListView& l) {
         AddSongs(l, {"a", "b", "c"});
         // Row 1 stays the outlined row without being highlighted, so its removal has no selection
         // to pass on.
         l.ListItems(1).setSelected(false);
         l.ListItems.Remove(1);
       },
       "none",
       {}},
      {"selected item set to none: no row, also after more rows are added", false,
       [](ListView& l) {
         AddSongs(l, {"a", "b"});
         l.setSelectedItem(l.ListItems(2));
         // After an explicit none, added rows are not selected. A list cleared and filled again
         // is, as the "cleared" case shows.
         l.setSelectedItem(std::nullopt);
         AddSongs(l, {"c"});
       },
       "none",
       {}},
      {"several selectable, just filled: the first row", true, [](ListView& l) { AddSongs(l, {"a", "b"}); },
       "a at 1",
       {"a"}},
      {"several selectable, a row selected away from the focus row: the selected row", true,
       [](ListView& l) {
         AddSongs(l, {"a", "b", "c"});
         // With several selectable, unselecting row 1 and selecting row 3 names row 3, not the row
         // that keeps the focus.
         l.ListItems(1).setSelected(false);
         l.ListItems(3).setSelected(true);
       },
       "c at 3",
       {"c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh local list, not the fixture's lvw, so the headers are added here too. MultiSelect is
    // set before act, so every add already sees the mode.
    ListView list;
    for (const char* header : {"Num", "BPM", "Title"}) list.ColumnHeaders.Add(header, 1000);
    list.setMultiSelect(c.multi);
    c.act(list);
    EXPECT_EQ(Named(list), c.named);
    EXPECT_EQ(Highlighted(list), c.highlighted);
  }
}

// The view shows what the list names: the selected row highlighted and
// outlined, and, once the list names none, nothing highlighted. Taking the
// keyboard focus chooses no row, though the view would make its first row
// current, and the arrow key then starts from the top.
class ListFocusViewTest : public ListFocusTest {
 protected:
  void SetUp() override {
    ListFocusTest::SetUp();
    // The height leaves room below three rows, so a click at y 250 in the last test is meant to
    // land in the list's empty part.
    window.resize(600, 300);
    view = lvw.View(&window);
    view->setGeometry(0, 0, 600, 300);
    window.show();
  }
  // Refresh brings the view up to date with the list first. The view's 0-based row plus one gives
  // ListItems numbering, and 0 means no current row.
  int Outlined() {
    lvw.Refresh();
    return view->currentIndex().isValid() ? view->currentIndex().row() + 1 : 0;
  }
  // Uses the same 0-based to 1-based mapping for the rows the selection model holds.
  QList<int> ShownHighlighted() {
    lvw.Refresh();
    QList<int> rows;
    for (const QModelIndex& index : view->selectionModel()->selectedRows()) rows << index.row() + 1;
    return rows;
  }
  QWidget window;
  controls::ListViewWidget* view = nullptr;
};

TEST_F(ListFocusViewTest, TheViewShowsTheNamedRow) {
  AddSongs(lvw, {"a", "b", "c"});
  // Lets the view take in the added rows before the checks read it.
  platform::DoEvents();
  EXPECT_EQ(Outlined(), 1);
  EXPECT_EQ(ShownHighlighted(), QList<int>({1}));

  lvw.ListItems.Remove(1);
  EXPECT_EQ(ShownHighlighted(), QList<int>({1}));
  EXPECT_EQ(Named(lvw), "b at 1");

  // Sorting b and c descending puts c first, so "b" becomes row 2 in both the list and the view.
  lvw.setSortKey(kTitle);
  lvw.setSortOrder(controls::lvwDescending);
  lvw.setSorted(true);
  EXPECT_EQ(Outlined(), 2);
  EXPECT_EQ(ShownHighlighted(), QList<int>({2}));
  EXPECT_EQ(Named(lvw), "b at 2");

  lvw.setSelectedItem(std::nullopt);
  EXPECT_EQ(Outlined(), 0);
  EXPECT_TRUE(ShownHighlighted().isEmpty());
  EXPECT_EQ(Named(lvw), "none");

  // A list cleared and filled again names its first row, even though it had been set to name none
  // before.
  lvw.ListItems.Clear();
  AddSongs(lvw, {"x"});
  platform::DoEvents();
  EXPECT_EQ(Outlined(), 1);
  EXPECT_EQ(ShownHighlighted(), QList<int>({1}));
}

TEST_F(ListFocusViewTest, TakingTheFocusChoosesNoRow) {
  // A second focusable widget inside the window holds the focus first. The later SetFocus is then
  // a real move of the focus into the view.
  QWidget other(&window);
  other.setFocusPolicy(Qt::StrongFocus);
  other.setGeometry(0, 290, 10, 10);
  other.show();
  AddSongs(lvw, {"a", "b", "c"});
  lvw.setSelectedItem(std::nullopt);
  platform::DoEvents();
  window.activateWindow();
  other.setFocus(Qt::OtherFocusReason);
  platform::DoEvents();

  // Qt's item view would normally make its first row current on gaining the focus. The list is
  // expected to keep naming none.
  lvw.SetFocus();
  platform::DoEvents();
  ASSERT_TRUE(view->hasFocus());
  EXPECT_EQ(Named(lvw), "none");
  EXPECT_EQ(Outlined(), 0);
  EXPECT_TRUE(ShownHighlighted().isEmpty());

  // With no current row, Down starts from the top and selects row 1.
  QTest::keyClick(view, Qt::Key_Down);
  EXPECT_EQ(Named(lvw), "a at 1");
  EXPECT_EQ(ShownHighlighted(), QList<int>({1}));
}

// A click on the list's empty part, or with Ctrl on the highlighted row,
// leaves that row chosen and highlighted: a list with rows never shows an
// outlined row alone, which a command would then pass over.
TEST_F(ListFocusViewTest, AClickBesideTheRowsOrWithCtrlKeepsTheRowChosen) {
  AddSongs(lvw, {"a", "b", "c"});
  lvw.Refresh();
  // Model row 1, counting from 0, is list row 2, "b".
  const QRect second = view->visualRect(view->model()->index(1, 0));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
  EXPECT_EQ(Named(lvw), "b at 2");
  // A Ctrl click on the highlighted row and a plain click below the rows are clicks that could
  // drop the selection. Both must leave "b" named, highlighted and outlined.
  for (const auto& [modifier, at] : {std::pair{Qt::ControlModifier, second.center()},
                                     std::pair{Qt::NoModifier, QPoint(second.center().x(), 250)}}) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifier, at);
    EXPECT_EQ(Named(lvw), "b at 2");
    EXPECT_EQ(ShownHighlighted(), QList<int>({2}));
    EXPECT_EQ(Outlined(), 2);
  }
}

}  // namespace
