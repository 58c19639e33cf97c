// SortListBySpecialType: a list sorted by a column of dates or numbers. For
// the time of the sort each cell of the column shows a key whose text order
// is the wanted order, while its own text waits in front of its tag (cell
// text, NUL, old tag); the list view then sorts by text and every text and
// tag is put back. Nothing is reported: a failing step is skipped, so the
// pointer is always restored. The list's view is not repainted before the
// event loop runs again, so no key is ever seen.

#include "lists/Playlists.h"
#include "platform/Hourglass.h"
#include "lists/SortKeys.h"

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

// The cell a column number names: the row's own text for 0, else sub-item c.
QString CellText(const controls::ListItem& item, int c) { return c == 0 ? item.Text() : item.SubItems(c); }
void SetCellText(controls::ListItem& item, int c, const QString& text) {
  c == 0 ? item.setText(text) : item.setSubItems(c, text);
}
QString CellTag(const controls::ListItem& item, int c) { return c == 0 ? item.Tag() : item.ListSubItems(c).Tag(); }
void SetCellTag(controls::ListItem& item, int c, const QString& tag) {
  c == 0 ? item.setTag(tag) : item.ListSubItems(c).setTag(tag);
}

}  // namespace

void Playlists::SortListBySpecialType(controls::ListView& lvwList, const controls::ColumnHeader& lvwColumnHeader,
                                      const QString& sSortType) {
  const platform::Hourglass busy;
  const int c = lvwColumnHeader.Index() - 1;
  const QChar nul(u'\0');

  const int count = lvwList.ListItems.Count();
  for (int i = 1; i <= count; ++i) {
    Quietly([&] {
      controls::ListItem item = lvwList.ListItems(i);
      const QString text = CellText(item, c);
      SetCellTag(item, c, text + nul + CellTag(item, c));
      if (sSortType == u"DATE") SetCellText(item, c, DateSortKey(text));
      if (sSortType == u"NUMBER") SetCellText(item, c, NumberSortKey(text));
    });
  }
  Quietly([&] {
    lvwList.setSortOrder(lvwList.SortOrder() == controls::lvwAscending ? controls::lvwDescending
                                                                      : controls::lvwAscending);
  });
  Quietly([&] {
    lvwList.setSortKey(c);
    lvwList.setSorted(true);
  });
  Quietly([&] { lvwList.setSorted(false); });
  for (int i = 1; i <= lvwList.ListItems.Count(); ++i) {
    Quietly([&] {
      controls::ListItem item = lvwList.ListItems(i);
      const QString stash = CellTag(item, c);
      const qsizetype cut = stash.indexOf(nul);
      if (cut < 0) return;  // its stash failed: the cell kept its own text
      SetCellText(item, c, stash.left(cut));
      SetCellTag(item, c, stash.mid(cut + 1));
    });
  }
  ReNumberList(lvwList);
}

}  // namespace lists
