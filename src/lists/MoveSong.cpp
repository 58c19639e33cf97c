// MoveCurrentSong: the selected song of the list shown exchanges places with
// the song one row (or a jump of rows) above or below it. The two rows swap
// every cell after the number cell and their colour; the numbers stay, so
// the list needs no renumbering.
#include <QSet>

#include "frame/Messages.h"
#include "frame/Trap.h"
#include "lists/Playlists.h"
#include "lists/RowSnapshot.h"

namespace lists {
namespace {

bool MovesAllowed(const QString& listName) {
  static const QSet<QString> allowed{"lvwAutoDJList", "lvwDJPlaylist", "lvwRequests",  "lvwMostPlayed",
                                     "lvwNewSongs",   "lvwFull",       "lvwWatchFLDR", "lvwSearch",
                                     "lvwFavSecSongs"};
  return allowed.contains(listName);
}

void SelectAndShow(controls::ListView& list, int row) {
  controls::ListItem item = list.ListItems(row);
  list.setSelectedItem(item);
  item.EnsureVisible();
}

}  // namespace

void Playlists::MoveCurrentSong(bool bUp, bool bExtraFast, int iJumpCount) {
  if (iJumpCount == 0) iJumpCount = 1;
  frame::Trap t{QStringLiteral("frmPlayer"),
                QStringLiteral("MoveCurrentSong Up: ") + (bUp ? QStringLiteral("True") : QStringLiteral("False"))};
  controls::ListView* shown = GetVisibleList();
  if (!shown) return;
  controls::ListView& list = *shown;
  if (list.Name() == u"lvwNotes") return;

  int p = 0;
  bool found = false;
  t.step([&] {
    p = SelectedRowNumber(list);
    if (p < 1 || p > list.ListItems.Count())
      throw platform::VbError(controls::kErrIndexOutOfBounds, QStringLiteral("Index out of bounds"));
    found = true;
  });
  if (!found) return;

  const int n = list.ListItems.Count();
  const int jump = bExtraFast ? iJumpCount : 1;
  if ((bUp && p <= 1) || (!bUp && p >= n)) {
    t.step([&] { SelectAndShow(list, p); });
    return;
  }
  const int target = bUp ? std::max(1, p - jump) : std::min(n, p + jump);
  if (!MovesAllowed(list.Name())) {
    frame::AddNewBasicMessage(QStringLiteral("Cannot move songs in this list."));
    return;
  }
  t.step([&] {
    const int columns = list.ColumnHeaders.Count();
    const RowSnapshot moving = TakeSnapshot(list.ListItems(p), columns);
    const RowSnapshot other = TakeSnapshot(list.ListItems(target), columns);
    PutSnapshot(list.ListItems(target), moving);
    PutSnapshot(list.ListItems(p), other);
  });
  t.step([&] { SelectAndShow(list, target); });
}

}  // namespace lists
