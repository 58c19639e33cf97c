// SortListBySpecialType: a list sorted by a column of dates or numbers. Each
// cell of the column has a key whose text order is the wanted order; the
// rows are put in the order of their keys as a list view's sort by text
// would put them, and no cell ever shows a key. A column holds the same few
// texts many times over (tempos, play counts), so each distinct text is read
// once: reading dates and numbers is the slow part of a sort that a search
// makes while the DJ waits. Nothing is reported: a failing step is skipped,
// so the pointer is always restored.

#include <QHash>
#include <vector>

#include "lists/Playlists.h"
#include "lists/SortKeys.h"
#include "platform/Hourglass.h"
#include "platform/listview/KeyRanks.h"

namespace lists {
namespace {

// Runs a step, passing over its error as the keyed sort does.
template <class F>
void Quietly(F&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

// The rank of each row's sort cell (the row's own text for column 0): rows
// rank as their keys order, and equal keys rank equal.
std::vector<int> KeyRanks(controls::ListView& lvwList, int c, const QString& sSortType) {
  const int count = lvwList.ListItems.Count();
  std::vector<int> distinct(static_cast<size_t>(count));  // each row's text, by first appearance
  std::vector<QString> keys;
  QHash<QString, int> seen;
  for (int i = 1; i <= count; ++i) {
    const controls::ListItem item = lvwList.ListItems(i);
    const QString text = c == 0 ? item.Text() : item.SubItems(c);
    auto at = seen.constFind(text);
    if (at == seen.constEnd()) {
      at = seen.insert(text, static_cast<int>(keys.size()));
      // Keys hold digits, "&" and "." only; any other type sorts by the text
      // itself, folded, as the list view compares: without regard to case.
      if (sSortType == u"DATE") keys.push_back(DateSortKey(text));
      else if (sSortType == u"NUMBER") keys.push_back(NumberSortKey(text));
      else keys.push_back(text.toCaseFolded());
    }
    distinct[static_cast<size_t>(i - 1)] = *at;
  }
  const std::vector<int> rankOfText = controls::RanksOfKeys(keys);
  for (int& rank : distinct) rank = rankOfText[static_cast<size_t>(rank)];
  return distinct;
}

}  // namespace

void Playlists::SortListBySpecialType(controls::ListView& lvwList, const controls::ColumnHeader& lvwColumnHeader,
                                      const QString& sSortType) {
  const platform::Hourglass busy;
  const int c = lvwColumnHeader.Index() - 1;
  std::vector<int> ranks;
  Quietly([&] { ranks = KeyRanks(lvwList, c, sSortType); });
  Quietly([&] {
    lvwList.setSortOrder(lvwList.SortOrder() == controls::lvwAscending ? controls::lvwDescending
                                                                      : controls::lvwAscending);
  });
  Quietly([&] {
    lvwList.setSorted(false);
    lvwList.setSortKey(c);
    lvwList.SortByRanks(ranks);
  });
  ReNumberList(lvwList);
}

}  // namespace lists
