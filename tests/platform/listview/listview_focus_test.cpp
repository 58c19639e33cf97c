// The focus row: the row a list names as its selected item while none is
// highlighted, so that a list just filled already has a selected row.
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Events.h"
#include "platform/listview/ListView.h"
#include "platform/listview/ListViewWidget.h"
#include "support/VelmoraTest.h"

namespace {

using controls::ListView;

constexpr int kTitle = 2;

void AddSongs(ListView& list, const QStringList& titles) {
  for (const QString& title : titles)
    list.ListItems.Add(QString::number(list.ListItems.Count() + 1)).setSubItems(kTitle, title);
}

// The title of the row the list names as selected ("none" without one), its
// position, and the titles of the rows that are highlighted.
QString Named(ListView& list) {
  const std::optional<controls::ListItem> named = list.SelectedItem();
  return named ? QString("%1 at %2").arg(named->SubItems(kTitle)).arg(named->Index()) : QString("none");
}

QStringList Highlighted(ListView& list) {
  QStringList titles;
  for (int i = 1; i <= list.ListItems.Count(); ++i)
    if (list.ListItems(i).Selected()) titles << list.ListItems(i).SubItems(kTitle);
  return titles;
}

class ListFocusTest : public testing_support::VelmoraTest {
 protected:
  void SetUp() override {
    VelmoraTest::SetUp();
    for (const char* header : {"Num", "BPM", "Title"}) lvw.ColumnHeaders.Add(header, 1000);
  }
  ListView lvw;
};

TEST_F(ListFocusTest, TheFocusRowIsNamedWhileNoRowIsHighlighted) {
  struct Case {
    const char* name;
    bool multi;
    std::function<void(ListView&)> act;
    QString named;
    QStringList highlighted;
  };
  const std::vector<Case> cases = {
      {"an empty list names no row", false, [](ListView&) {}, "none", {}},
      {"the first row added takes the focus", false, [](ListView& l) { AddSongs(l, {"a", "b", "c"}); }, "a at 1", {}},
      {"rows added to a list with rows leave the focus where it is", false,
       [](ListView& l) {
         AddSongs(l, {"a"});
         AddSongs(l, {"b", "c"});
       },
       "a at 1",
       {}},
      {"a row inserted above it: the focus stays with its row", false,
       [](ListView& l) {
         AddSongs(l, {"a", "b"});
         l.ListItems.Add(1, "0").setSubItems(kTitle, "z");
       },
       "a at 2",
       {}},
      {"cleared: none, then the first row of the next filling", false,
       [](ListView& l) {
         AddSongs(l, {"a", "b"});
         l.ListItems.Clear();
         AddSongs(l, {"x", "y"});
       },
       "x at 1",
       {}},
      {"cleared and left empty: none", false,
       [](ListView& l) {
         AddSongs(l, {"a", "b"});
         l.ListItems.Clear();
       },
       "none",
       {}},
      {"its row removed: the row that takes its place, not highlighted", false,
       [](ListView& l) {
         AddSongs(l, {"a", "b", "c"});
         l.ListItems.Remove(1);
       },
       "b at 1",
       {}},
      {"its row, the last, removed: the new last row", false,
       [](ListView& l) {
         AddSongs(l, {"a", "b", "c"});
         l.ListItems(3).setSelected(true);
         l.ListItems(3).setSelected(false);
         l.ListItems.Remove(3);
       },
       "b at 2",
       {}},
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
         const int gone[] = {1, 2, 4};
         l.ListItems.Remove(gone);
       },
       "c at 1",
       {}},
      {"a row below it removed: the focus stays", false,
       [](ListView& l) {
         AddSongs(l, {"a", "b"});
         l.ListItems.Remove(2);
       },
       "a at 1",
       {}},
      {"sorted: the focus goes with its row", false,
       [](ListView& l) {
         AddSongs(l, {"c", "a", "b"});
         l.setSortKey(kTitle);
         l.setSorted(true);
       },
       "c at 3",
       {}},
      {"a row selected: that row, highlighted", false,
       [](ListView& l) {
         AddSongs(l, {"a", "b", "c"});
         l.setSelectedItem(l.ListItems(2));
       },
       "b at 2",
       {"b"}},
      {"the selected row deselected: still named, no longer highlighted", false,
       [](ListView& l) {
         AddSongs(l, {"a", "b", "c"});
         l.ListItems(2).setSelected(true);
         l.ListItems(2).setSelected(false);
       },
       "b at 2",
       {}},
      {"selected item set to none: no row, also after more rows are added", false,
       [](ListView& l) {
         AddSongs(l, {"a", "b"});
         l.setSelectedItem(l.ListItems(2));
         l.setSelectedItem(std::nullopt);
         AddSongs(l, {"c"});
       },
       "none",
       {}},
      {"several selectable, none selected: the focus row", true, [](ListView& l) { AddSongs(l, {"a", "b"}); },
       "a at 1",
       {}},
      {"several selectable, a row selected away from the focus row: the selected row", true,
       [](ListView& l) {
         AddSongs(l, {"a", "b", "c"});
         l.ListItems(3).setSelected(true);
         l.ListItems(1).setSelected(true);
         l.ListItems(1).setSelected(false);
       },
       "c at 3",
       {"c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListView list;
    for (const char* header : {"Num", "BPM", "Title"}) list.ColumnHeaders.Add(header, 1000);
    list.setMultiSelect(c.multi);
    c.act(list);
    EXPECT_EQ(Named(list), c.named);
    EXPECT_EQ(Highlighted(list), c.highlighted);
  }
}

// Selecting again the row the list names, as the player's focus poll does
// with a list on show, highlights the first row of a list just filled.
TEST_F(ListFocusTest, SelectingTheNamedRowOfAFreshListHighlightsTheFirstRow) {
  AddSongs(lvw, {"a", "b", "c"});
  ASSERT_TRUE(lvw.SelectedItem());
  lvw.SelectedItem()->setSelected(true);
  EXPECT_EQ(Highlighted(lvw), QStringList({"a"}));
  EXPECT_EQ(Named(lvw), "a at 1");
}

// The view outlines the focus row as its current row, whichever way the
// focus got there, and outlines nothing once the list names no row.
TEST_F(ListFocusTest, TheViewOutlinesTheFocusRow) {
  QWidget window;
  window.resize(600, 300);
  controls::ListViewWidget* view = lvw.View(&window);
  view->setGeometry(0, 0, 600, 300);
  window.show();
  const auto outlined = [&] {
    lvw.Refresh();
    return view->currentIndex().isValid() ? view->currentIndex().row() + 1 : 0;
  };

  AddSongs(lvw, {"a", "b", "c"});
  platform::DoEvents();
  EXPECT_EQ(outlined(), 1);
  EXPECT_TRUE(view->selectionModel()->selectedRows().isEmpty());

  lvw.ListItems.Remove(1);
  EXPECT_EQ(outlined(), 1);
  EXPECT_EQ(Named(lvw), "b at 1");

  lvw.setSortKey(kTitle);
  lvw.setSortOrder(controls::lvwDescending);
  lvw.setSorted(true);
  EXPECT_EQ(outlined(), 2);
  EXPECT_EQ(Named(lvw), "b at 2");

  lvw.setSelectedItem(std::nullopt);
  EXPECT_EQ(outlined(), 0);
  EXPECT_EQ(Named(lvw), "none");

  lvw.ListItems.Clear();
  AddSongs(lvw, {"x"});
  platform::DoEvents();
  EXPECT_EQ(outlined(), 1);
  EXPECT_TRUE(view->selectionModel()->selectedRows().isEmpty());
}

}  // namespace
