#include <QStringList>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "platform/VbError.h"
#include "platform/listview/ListRows.h"
#include "platform/listview/ListView.h"
#include "support/VelmoraTest.h"

namespace {

using controls::ListView;

class ListRowsTest : public testing_support::VelmoraTest {
 protected:
  // A song list's columns, and rows made of `titles` numbered from 1.
  void fill(const QStringList& titles) {
    for (const char* header : {"Num", "BPM", "Title", "Artist", "Time", "Genre", "Filename"})
      lvw.ColumnHeaders.Add(header, 1000);
    for (const QString& title : titles) {
      auto item = lvw.ListItems.Add(QString::number(lvw.ListItems.Count() + 1));
      item.setSubItems(2, title);
      item.setSubItems(6, "/music/" + title + ".mp3");
    }
  }
  QStringList column(int cell) {
    QStringList texts;
    for (int i = 1; i <= lvw.ListItems.Count(); ++i)
      texts << (cell == 0 ? lvw.ListItems(i).Text() : lvw.ListItems(i).SubItems(cell));
    return texts;
  }
  static int errorOf(const std::function<void()>& statement) {
    try {
      statement();
    } catch (const platform::VbError& e) {
      return e.Number;
    }
    return 0;
  }

  ListView lvw;
};

TEST_F(ListRowsTest, RowsAreNumberedFromOneThroughAddInsertRemoveAndClear) {
  fill({"a", "b", "c"});
  EXPECT_EQ(lvw.ListItems.Count(), 3);
  EXPECT_EQ(lvw.ListItems(1).SubItems(2), "a");
  EXPECT_EQ(lvw.ListItems(3).Index(), 3);

  lvw.ListItems.Remove(2);
  EXPECT_EQ(column(2), QStringList({"a", "c"}));

  auto top = lvw.ListItems.Add(1, "top");
  EXPECT_EQ(top.Index(), 1);
  EXPECT_EQ(column(0), QStringList({"top", "1", "3"}));
  lvw.ListItems.Add(lvw.ListItems.Count() + 1, "end");
  EXPECT_EQ(lvw.ListItems(4).Text(), "end");

  lvw.ListItems.Clear();
  EXPECT_EQ(lvw.ListItems.Count(), 0);
}

TEST_F(ListRowsTest, BadIndicesRaiseIndexOutOfBoundsAndChangeNothing) {
  fill({"a", "b"});
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"row 0", [&] { lvw.ListItems(0); }},
      {"row past the end", [&] { lvw.ListItems(3); }},
      {"remove row 0", [&] { lvw.ListItems.Remove(0); }},
      {"remove past the end", [&] { lvw.ListItems.Remove(3); }},
      {"insert at 0", [&] { lvw.ListItems.Add(0, "x"); }},
      {"insert beyond the end", [&] { lvw.ListItems.Add(4, "x"); }},
      {"header 0", [&] { lvw.ColumnHeaders(0); }},
      {"header past the end", [&] { lvw.ColumnHeaders(8); }},
  };
  for (const auto& [name, statement] : cases) {
    EXPECT_EQ(errorOf(statement), controls::kErrIndexOutOfBounds) << name;
    EXPECT_EQ(column(2), QStringList({"a", "b"})) << name;
  }
  try {
    lvw.ListItems(9);
  } catch (const platform::VbError& e) {
    EXPECT_EQ(e.Description, "Index out of bounds");
  }
}

TEST_F(ListRowsTest, AHandleToARowThatIsGoneRaisesInsteadOfReadingAnother) {
  fill({"a", "b"});
  auto last = lvw.ListItems(2);
  lvw.ListItems.Remove(2);
  EXPECT_EQ(errorOf([&] { last.Text(); }), controls::kErrIndexOutOfBounds);
  EXPECT_EQ(errorOf([&] { last.setSubItems(1, "x"); }), controls::kErrIndexOutOfBounds);
}

TEST_F(ListRowsTest, SubItemsWithinTheColumnsReadEmptyAndBeyondThemRaise) {
  fill({"a"});
  auto item = lvw.ListItems(1);
  EXPECT_EQ(item.SubItems(5), "");
  EXPECT_EQ(errorOf([&] { item.SubItems(7); }), controls::kErrInvalidPropertyValue);
  EXPECT_EQ(errorOf([&] { item.SubItems(0); }), controls::kErrInvalidPropertyValue);
  // A loader may hold more cells than the list shows columns.
  item.setSubItems(8, "extra");
  EXPECT_EQ(item.SubItems(8), "extra");
  EXPECT_EQ(item.SubItems(7), "");
  EXPECT_EQ(item.ListSubItemsCount(), 8);
}

// The bulk read of a whole list's cells keeps the rules of SubItems: cells
// within the columns read empty, beyond both they raise.
TEST_F(ListRowsTest, SubItemTextsReadsAsSubItemsDoes) {
  fill({"a"});
  auto item = lvw.ListItems(1);
  item.setSubItems(1, "one");
  item.setSubItems(3, "three");
  item.setSubItems(8, "eight");  // past the seven columns, beyond the inline cells
  QStringView texts[8];
  item.SubItemTexts(1, texts);
  for (int j = 1; j <= 8; ++j) EXPECT_EQ(texts[j - 1], item.SubItems(j)) << j;
  QStringView beyond[2];
  EXPECT_EQ(errorOf([&] { item.SubItemTexts(8, beyond); }), controls::kErrInvalidPropertyValue);
  EXPECT_EQ(errorOf([&] { item.SubItemTexts(0, beyond); }), controls::kErrInvalidPropertyValue);

  // The same cells in one piece, and the same checks.
  qsizetype ends[8];
  const QStringView run = item.SubItemRun(1, ends);
  EXPECT_EQ(run.toString(), "oneathree/music/a.mp3eight");
  qsizetype start = 0;
  for (int j = 1; j <= 8; ++j) {
    EXPECT_EQ(run.sliced(start, ends[j - 1] - start).toString(), item.SubItems(j)) << j;
    start = ends[j - 1];
  }
  qsizetype none[1];
  EXPECT_EQ(errorOf([&] { item.SubItemRun(0, none); }), controls::kErrInvalidPropertyValue);
  auto bare = lvw.ListItems.Add("bare");  // a row of its own text only reads its sub-items empty
  qsizetype six[6];
  EXPECT_TRUE(bare.SubItemRun(1, six).isEmpty());
  for (qsizetype end : six) EXPECT_EQ(end, 0);
}

// A column read for a run of rows reads as SubItems of each row does, and
// raises as it does: 35600 for a row that does not exist, 380 for a
// sub-item beyond both the columns and a row's cells.
TEST_F(ListRowsTest, SubItemColumnReadsAsSubItemsDoes) {
  fill({"a", "b", "c"});
  lvw.ListItems(2).setSubItems(8, "eight");
  lvw.ListItems(3).setSubItems(1, "128.0");
  for (int j : {1, 2, 6}) {
    QStringView texts[3];
    lvw.ListItems.SubItemColumn(j, 1, texts);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(texts[i - 1].toString(), lvw.ListItems(i).SubItems(j)) << i << "," << j;
  }
  QStringView two[2];
  lvw.ListItems.SubItemColumn(8, 2, std::span(two).first(1));
  EXPECT_EQ(two[0], u"eight");
  EXPECT_EQ(errorOf([&] { lvw.ListItems.SubItemColumn(8, 2, two); }), controls::kErrInvalidPropertyValue);
  EXPECT_EQ(errorOf([&] { lvw.ListItems.SubItemColumn(0, 1, two); }), controls::kErrInvalidPropertyValue);
  EXPECT_EQ(errorOf([&] { lvw.ListItems.SubItemColumn(1, 3, two); }), controls::kErrIndexOutOfBounds);
  EXPECT_EQ(errorOf([&] { lvw.ListItems.SubItemColumn(1, 0, two); }), controls::kErrIndexOutOfBounds);
}

// A row's texts are kept together: changing one cell, longer or shorter,
// from a row's start, middle or end, or several at once across the last
// cell kept inline, leaves every other cell as it was.
TEST_F(ListRowsTest, ChangingCellsKeepsTheirNeighbours) {
  fill({"title"});
  auto item = lvw.ListItems(1);
  const auto cells = [&] {
    QStringList texts{item.Text()};
    for (int j = 1; j <= item.ListSubItemsCount(); ++j) texts << item.SubItems(j);
    return texts;
  };
  EXPECT_EQ(cells(), QStringList({"1", "", "title", "", "", "", "/music/title.mp3"}));
  item.setSubItems(4, "4:05");
  item.setSubItems(2, "a much longer title than before");
  item.setText("");
  item.setSubItems(6, "/m.ogg");
  EXPECT_EQ(cells(), QStringList({"", "", "a much longer title than before", "", "4:05", "", "/m.ogg"}));
  item.setSubItems(2, "t");
  EXPECT_EQ(cells(), QStringList({"", "", "t", "", "4:05", "", "/m.ogg"}));

  const QStringView across[] = {u"Genre", u"/x.mp3", u"seventh", u"eighth"};
  item.setSubItemTexts(5, across);
  EXPECT_EQ(cells(), QStringList({"", "", "t", "", "4:05", "Genre", "/x.mp3", "seventh", "eighth"}));
  // A cell set from the row's own text.
  item.setSubItems(1, item.SubItems(6));
  EXPECT_EQ(item.SubItems(1), "/x.mp3");
  EXPECT_EQ(item.SubItems(7), "seventh");
  EXPECT_EQ(errorOf([&] { item.setSubItemTexts(0, across); }), controls::kErrInvalidPropertyValue);
}

TEST_F(ListRowsTest, ColoursAndTagsBelongToEachCell) {
  fill({"a", "b"});
  lvw.setForeColor(controls::SystemColor(0));
  auto item = lvw.ListItems(1);
  EXPECT_EQ(item.ForeColor(), controls::SystemColor(0));
  item.setForeColor(controls::vbRed);
  item.ListSubItems(3).setForeColor(controls::vbGreen);
  item.ListSubItems(3).setTag("stash");
  EXPECT_EQ(item.ForeColor(), controls::vbRed);
  EXPECT_EQ(item.ListSubItems(3).ForeColor(), controls::vbGreen);
  EXPECT_EQ(item.ListSubItems(2).ForeColor(), controls::SystemColor(0));
  EXPECT_EQ(item.ListSubItems(3).Tag(), "stash");
  EXPECT_EQ(item.ListSubItems(2).Tag(), "");
  EXPECT_EQ(lvw.ListItems(2).ForeColor(), controls::SystemColor(0));
}

TEST_F(ListRowsTest, FindsAColumnByItsExactHeaderText) {
  fill({});
  EXPECT_EQ(lvw.ColumnHeaders.Find("Filename"), 7);
  EXPECT_EQ(lvw.ColumnHeaders.Find("Num"), 1);
  EXPECT_EQ(lvw.ColumnHeaders.Find("filename"), 0);
  EXPECT_EQ(lvw.ColumnHeaders.Find("Plays"), 0);
  EXPECT_EQ(lvw.ColumnHeaders(3).Text(), "Title");
  EXPECT_EQ(lvw.ColumnHeaders(3).Index(), 3);
}

struct SortCase {
  const char* name;
  QStringList cells;  // the sort column's texts, in row order
  int order;
  QStringList expected;
};

class ListSortTest : public ListRowsTest, public testing::WithParamInterface<SortCase> {};

TEST_P(ListSortTest, SortsByOneColumnsTextWithoutRegardToCaseKeepingTiesInOrder) {
  const SortCase& c = GetParam();
  fill(c.cells);
  for (int i = 1; i <= lvw.ListItems.Count(); ++i)
    lvw.ListItems(i).setSubItems(1, QString::number(i));  // tells tied rows apart
  lvw.setSortKey(2);
  lvw.setSortOrder(c.order);
  lvw.setSorted(true);
  lvw.setSorted(false);
  QStringList got;
  for (int i = 1; i <= lvw.ListItems.Count(); ++i)
    got << lvw.ListItems(i).SubItems(2) + "#" + lvw.ListItems(i).SubItems(1);
  EXPECT_EQ(got, c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListSortTest,
    testing::Values(
        SortCase{"letter case ignored", {"banana", "Apple", "cherry"}, controls::lvwAscending,
                 {"Apple#2", "banana#1", "cherry#3"}},
        SortCase{"descending", {"banana", "Apple", "cherry"}, controls::lvwDescending,
                 {"cherry#3", "banana#1", "Apple#2"}},
        SortCase{"ties stay in order", {"b", "A", "a", "B", "a"}, controls::lvwAscending,
                 {"A#2", "a#3", "a#5", "b#1", "B#4"}},
        SortCase{"ties stay in order descending", {"b", "A", "a", "B", "a"}, controls::lvwDescending,
                 {"b#1", "B#4", "A#2", "a#3", "a#5"}},
        SortCase{"numbers as text", {"10", "9", "100", ""}, controls::lvwAscending,
                 {"#4", "10#1", "100#3", "9#2"}},
        SortCase{"keys of the special sort", {"&8", "000120", "", "000099"}, controls::lvwAscending,
                 {"#3", "&8#1", "000099#4", "000120#2"}}),
    [](const testing::TestParamInfo<SortCase>& info) { return std::to_string(info.index); });

// Below 16 rows an unstable sort looks stable; 200 rows in five keys (two
// of them equal but for letter case) show whether ties keep their order:
// the order the rows have when the sort starts, in either direction.
TEST_F(ListRowsTest, ManyTiedRowsKeepTheirOrderInBothDirections) {
  const QStringList keys{"trance", "House", "ambient", "house", "Techno", "TRANCE", "zouk"};
  QStringList titles;
  for (int i = 0; i < 200; ++i) titles << keys[(i * 5 + i / 7) % keys.size()];
  fill(titles);
  for (int i = 1; i <= lvw.ListItems.Count(); ++i)
    lvw.ListItems(i).setSubItems(1, QString("%1").arg(i, 3, 10, QChar('0')));  // tells tied rows apart
  auto sortBy = [&](int column, int order) {
    lvw.setSorted(false);
    lvw.setSortKey(column);
    lvw.setSortOrder(order);
    lvw.setSorted(true);
  };
  // Rows grouped by key in the direction asked, each group in `tieOrder`.
  auto expectSorted = [&](int order, const std::function<bool(int, int)>& tieOrder, const char* what) {
    ASSERT_EQ(lvw.ListItems.Count(), 200) << what;
    for (int i = 2; i <= 200; ++i) {
      const QString before = lvw.ListItems(i - 1).SubItems(2), now = lvw.ListItems(i).SubItems(2);
      const int compared = before.compare(now, Qt::CaseInsensitive);
      EXPECT_TRUE(order == controls::lvwAscending ? compared <= 0 : compared >= 0) << what << " row " << i;
      if (compared == 0) {
        EXPECT_TRUE(tieOrder(lvw.ListItems(i - 1).SubItems(1).toInt(), lvw.ListItems(i).SubItems(1).toInt()))
            << what << " row " << i << ": " << before.toStdString() << " " << now.toStdString();
      }
    }
  };
  const auto added = [](int a, int b) { return a < b; };
  const auto reversed = [](int a, int b) { return a > b; };
  sortBy(2, controls::lvwAscending);
  expectSorted(controls::lvwAscending, added, "ascending");
  sortBy(2, controls::lvwDescending);
  expectSorted(controls::lvwDescending, added, "descending after ascending");
  // Ties keep the order of the rows as they stand, not as they were added.
  sortBy(1, controls::lvwDescending);
  sortBy(2, controls::lvwAscending);
  expectSorted(controls::lvwAscending, reversed, "ascending after the numbers descending");
  sortBy(2, controls::lvwDescending);
  expectSorted(controls::lvwDescending, reversed, "descending after that");
}

TEST_F(ListRowsTest, SortsTheNumberColumnAndKeepsTheSelectedRow) {
  fill({"x", "y", "z"});
  lvw.ListItems(1).setText("10");
  lvw.ListItems(2).setText("9");
  lvw.ListItems(3).setText("1");
  lvw.setSelectedItem(lvw.ListItems(2));
  lvw.setSortKey(0);
  lvw.setSortOrder(controls::lvwAscending);
  lvw.setSorted(true);
  EXPECT_EQ(column(0), QStringList({"1", "10", "9"}));
  ASSERT_TRUE(lvw.SelectedItem());
  EXPECT_EQ(lvw.SelectedItem()->SubItems(2), "y");
  EXPECT_EQ(lvw.SelectedItem()->Index(), 3);
}

TEST_F(ListRowsTest, SingleSelectionMovesAndMultiSelectionAdds) {
  fill({"a", "b", "c"});
  lvw.ListItems(1).setSelected(true);
  lvw.ListItems(3).setSelected(true);
  EXPECT_FALSE(lvw.ListItems(1).Selected());
  EXPECT_EQ(lvw.SelectedItem()->Index(), 3);

  lvw.setMultiSelect(true);
  lvw.ListItems(1).setSelected(true);
  EXPECT_TRUE(lvw.ListItems(1).Selected());
  EXPECT_TRUE(lvw.ListItems(3).Selected());

  lvw.ListItems.Remove(1);
  EXPECT_EQ(lvw.SelectedItem()->SubItems(2), "c");
  // Several selectable: the removed row hands its highlight to none, and a
  // list that highlights no row names none.
  lvw.ListItems.Remove(2);
  EXPECT_FALSE(lvw.SelectedItem());
  EXPECT_FALSE(lvw.ListItems(1).Selected());
}

// Many rows removed at once leave the list as removing them one by one
// does, in either order: the same rows, the selection passed on to the
// same row (the next that stays, else the one before), the same current row.
TEST(ListRemoveManyTest, LeavesTheListAsRemovingEachInTurn) {
  std::mt19937 random(1618);
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  // What a list shows of its rows and selection.
  const auto state = [](ListView& list) {
    QStringList seen;
    for (int i = 1; i <= list.ListItems.Count(); ++i)
      seen << list.ListItems(i).Text() + (list.ListItems(i).Selected() ? "*" : "");
    const std::optional<controls::ListItem> selected = list.SelectedItem();
    seen << "selected " + (selected ? selected->Text() : QString("none"));
    return seen;
  };
  for (int round = 0; round < 400; ++round) {
    ListView once, lastFirst, firstFirst;
    const int count = 1 + pick(12);
    const bool multi = pick(4) == 0;
    std::vector<int> marked;  // rows selected, in the order they are selected
    for (int k = pick(3); k > 0; --k) marked.push_back(1 + pick(count));
    std::vector<int> gone;
    for (int i = 1; i <= count; ++i)
      if (pick(2) == 0) gone.push_back(i);
    for (ListView* list : {&once, &lastFirst, &firstFirst}) {
      list->ColumnHeaders.Add("Num", 1000);
      list->setMultiSelect(multi);
      for (int i = 1; i <= count; ++i) list->ListItems.Add(QString::number(i));
      for (int i : marked) list->ListItems(i).setSelected(true);
    }
    once.ListItems.Remove(gone);
    for (auto i = gone.rbegin(); i != gone.rend(); ++i) lastFirst.ListItems.Remove(*i);
    for (int k = 0; k < static_cast<int>(gone.size()); ++k) firstFirst.ListItems.Remove(gone[static_cast<size_t>(k)] - k);
    ASSERT_EQ(state(once), state(lastFirst)) << "round " << round;
    ASSERT_EQ(state(once), state(firstFirst)) << "round " << round;
  }
}

}  // namespace

namespace {

// A row of the plain model the store is checked against.
struct ModelRow {
  QStringList cells;
  long color = controls::kNoColor;
  QString tag;
  bool selected = false;
};

// The row store against a plain model, through a fixed run of changes: one
// or several cells at once at a row's start, middle and end and across the
// last inline cell into the later ones; longer, shorter, empty and null
// texts; texts that view cells of the same row or another (as SubItemTexts
// hands them out); rows inserted, appended (after a row filled a cell at a
// time, whose block the new row takes over), removed one by one and many at
// once, and sorted with their colours, tags and selection; rows too long
// for 16-bit cell ends; and the store cleared and filled again.
TEST(ListRowsStoreTest, MatchesAPlainModelThroughChangesThatReadItsOwnCells) {
  controls::ListRows rows;
  std::vector<ModelRow> model;
  std::mt19937 random(2718);
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  const auto freshText = [&] {
    QString text;
    for (int n = pick(24); n > 0; --n) text += QChar(u'a' + pick(26));
    // Now and then a text that takes its row past 65,535 units.
    if (pick(100) == 0) text += QString(60000 + pick(20000), QChar(u'a' + pick(26)));
    return text;
  };
  std::vector<QString> kept;  // texts the views of one step point into
  const auto someText = [&](int row) -> QStringView {
    switch (pick(5)) {
      case 0: return {};
      case 1: return u"";
      case 2: {
        const int from = pick(3) == 0 || rows.Count() == 0 ? row : pick(rows.Count());
        return rows.Cell(from, pick(rows.CellCount(from) + 1));
      }
      default: return kept.emplace_back(freshText());
    }
  };
  const auto expectSame = [&](int step) {
    ASSERT_EQ(rows.Count(), static_cast<int>(model.size())) << "step " << step;
    for (int r = 0; r < rows.Count(); ++r) {
      const ModelRow& m = model[static_cast<size_t>(r)];
      ASSERT_EQ(rows.CellCount(r), m.cells.size()) << "step " << step << " row " << r;
      for (int c = 0; c <= m.cells.size() + 1; ++c)
        ASSERT_EQ(rows.Cell(r, c).toString(), c < m.cells.size() ? m.cells[c] : QString())
            << "step " << step << " row " << r << " cell " << c;
      // The inline cells read in one piece, from the first or a later one.
      const int first = r % 3;
      std::array<qsizetype, controls::ListRows::kInlineCells> ends;
      const auto inlineEnds = std::span(ends).first(static_cast<size_t>(controls::ListRows::kInlineCells - first));
      const QStringView run = rows.InlineCells(r, first, inlineEnds);
      qsizetype start = 0;
      for (int c = first; c < controls::ListRows::kInlineCells; ++c) {
        const qsizetype end = inlineEnds[static_cast<size_t>(c - first)];
        ASSERT_EQ(run.sliced(start, end - start).toString(), c < m.cells.size() ? m.cells[c] : QString())
            << "step " << step << " row " << r << " cell " << c << " in one piece";
        start = end;
      }
      ASSERT_EQ(run.size(), start) << "step " << step << " row " << r;
      ASSERT_EQ(rows.Color(r, 0), m.color) << "step " << step << " row " << r;
      ASSERT_EQ(rows.Tag(r, 0), m.tag) << "step " << step << " row " << r;
      ASSERT_EQ(rows.Selected(r), m.selected) << "step " << step << " row " << r;
    }
  };
  const auto insert = [&](int row, bool append) {
    const QStringView text = rows.Count() == 0 ? QStringView(kept.emplace_back(freshText())) : someText(row == 0 ? 0 : row - 1);
    ModelRow inserted;
    inserted.cells << text.toString();
    model.insert(model.begin() + row, std::move(inserted));
    if (append) rows.Append(text);
    else rows.Insert(row, text);
  };

  for (int step = 0; step < 4000; ++step) {
    kept.clear();
    const int row = rows.Count() == 0 ? 0 : pick(rows.Count());
    const int what = rows.Count() < 3 ? 0 : pick(20);
    if (what == 0) {
      insert(pick(rows.Count() + 1), false);
    } else if (what == 1) {
      rows.Remove(row);
      model.erase(model.begin() + row);
    } else if (what == 4 || what == 5) {
      insert(rows.Count(), true);
    } else if (what == 6) {
      std::vector<int> gone;
      for (int r = 0; r < rows.Count(); ++r)
        if (pick(4) == 0) gone.push_back(r);
      for (auto r = gone.rbegin(); r != gone.rend(); ++r) model.erase(model.begin() + *r);
      rows.Remove(gone);
    } else if (what == 2) {
      const std::vector<int> order = rows.SortOrder(pick(9), pick(2) == 1);
      std::vector<ModelRow> sorted;
      for (int r : order) sorted.push_back(model[static_cast<size_t>(r)]);
      model = std::move(sorted);
      rows.Permute(order);
    } else if (what == 3) {
      ModelRow& m = model[static_cast<size_t>(row)];
      m.color = pick(1000);
      m.tag = freshText();
      m.selected = !m.selected;
      rows.SetColor(row, 0, m.color);
      rows.SetTag(row, 0, m.tag);
      rows.SetSelected(row, m.selected);
    } else {
      const int first = pick(10);
      std::vector<QStringView> texts(static_cast<size_t>(1 + pick(4)));
      for (QStringView& text : texts) text = someText(row);
      QStringList& cells = model[static_cast<size_t>(row)].cells;
      QStringList expected = cells;  // taken before the row changes: the views may point into it
      while (expected.size() < first + static_cast<int>(texts.size())) expected << QString();
      for (int k = 0; k < static_cast<int>(texts.size()); ++k)
        expected[first + k] = texts[static_cast<size_t>(k)].toString();
      rows.SetCells(row, first, texts);
      cells = expected;
    }
    expectSame(step);
    if (step == 3000) {
      rows.Clear();
      model.clear();
    }
  }
}

}  // namespace

namespace {

// Rows appended a cell at a time lie back to back in large shared blocks:
// enough rows to fill several of them, of lengths that jump up and down
// (so a row now and then outgrows the room it was given, at a block's end
// too), each read back whole; then the last row, still filling when the
// rows are sorted, changed after the sort; then the list cleared and
// filled again with other texts in the memory it kept.
TEST(ListRowsStoreTest, ManyRowsFilledACellAtATimeKeepTheirTexts) {
  controls::ListRows rows;
  std::mt19937 random(31);
  const auto textOf = [&](int row, int cell, int round) {
    const int length = random() % 7 == 0 ? 200 + static_cast<int>(random() % 400) : static_cast<int>(random() % 30);
    return QStringLiteral("%1.%2.%3:").arg(round).arg(row).arg(cell) + QString(length, QChar(u'a' + (row + cell) % 26));
  };
  for (int round = 0; round < 2; ++round) {
    std::vector<QStringList> model;
    for (int row = 0; row < 20000; ++row) {
      QStringList cells{textOf(row, 0, round)};
      rows.Append(cells[0]);
      for (int cell = 1; cell < 7; ++cell) {
        cells << textOf(row, cell, round);
        rows.SetCell(row, cell, cells.back());
      }
      model.push_back(cells);
    }
    const std::vector<int> order = rows.SortOrder(0, true);
    rows.Permute(order);
    std::vector<QStringList> sorted;
    for (int row : order) sorted.push_back(model[static_cast<size_t>(row)]);
    model = std::move(sorted);
    const int wasLast = static_cast<int>(std::find(order.begin(), order.end(), 19999) - order.begin());
    model[static_cast<size_t>(wasLast)][3] = QString(300, u'z');
    rows.SetCell(wasLast, 3, model[static_cast<size_t>(wasLast)][3]);
    rows.Append(u"after");
    model.push_back({QStringLiteral("after")});
    ASSERT_EQ(rows.Count(), static_cast<int>(model.size()));
    for (int row = 0; row < rows.Count(); ++row)
      for (int cell = 0; cell < model[static_cast<size_t>(row)].size(); ++cell)
        ASSERT_EQ(rows.Cell(row, cell).toString(), model[static_cast<size_t>(row)][cell])
            << "round " << round << " row " << row << " cell " << cell;
    rows.Clear();
  }
}

}  // namespace
