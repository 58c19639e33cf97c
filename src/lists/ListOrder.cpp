// Renumbering a list and sorting it by a clicked column.
#include "frame/ErrorReporter.h"
#include "frame/Trap.h"
#include "lists/Playlists.h"

namespace lists {

// Writes each row's 1-based position as its text, from the top; the first step that fails ends the
// renumbering, so rows below it keep their old numbers.
void Playlists::ReNumberList(controls::ListView& lvwList) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("ReNumberList")};
  const int count = lvwList.ListItems.Count();
  for (int i = 1; i <= count; ++i)
    if (!t.step([&] { lvwList.ListItems(i).setText(QString::number(i)); })) return;
}

void Playlists::SortPlaylist(controls::ListView& lvwList, const controls::ColumnHeader& lvwColumnHeader) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("SortPlaylist")};
  // An empty list has nothing to sort or renumber.
  if (lvwList.ListItems.Count() == 0) return;
  QString header;
  if (!t.step([&] { header = lvwList.ColumnHeaders(lvwColumnHeader.Index()).Text(); })) return;
  // Date and number columns go to SortListBySpecialType, which flips the order and renumbers by
  // itself; every other column sorts by its text below.
  if (header == u"Last Play") {
    SortListBySpecialType(lvwList, lvwColumnHeader, QStringLiteral("DATE"));
    return;
  }
  if (header == u"Plays" || header == u"BPM") {
    SortListBySpecialType(lvwList, lvwColumnHeader, QStringLiteral("NUMBER"));
    return;
  }
  t.step([&] { lvwList.setSortKey(lvwColumnHeader.Index() - 1); });
  // Each click flips the order: descending becomes ascending, and anything else becomes
  // descending.
  t.step([&] {
    lvwList.setSortOrder(lvwList.SortOrder() == controls::lvwDescending ? controls::lvwAscending
                                                                         : controls::lvwDescending);
  });
  // One sort now; rows added later stay where they are added.
  t.step([&] { lvwList.setSorted(true); });
  t.step([&] { lvwList.setSorted(false); });
  // When the trap has left the procedure after a failed step, the rows keep their old numbers.
  if (t.left()) return;
  ReNumberList(lvwList);
  t.step([&] {
    // The selected row, if there is one, is scrolled back into view at its new place.
    if (auto selected = lvwList.SelectedItem()) selected->EnsureVisible();
  });
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Sort Playlist")); });
}

}  // namespace lists
