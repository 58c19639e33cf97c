/*
 * Walks the scratch list's rows from first to last, matching each by the path in its sub-item 6.
 * Each unknown song is inserted at index 1 of the Watch Folder list with the placeholder number
 * "1". Renumbering afterwards gives every row its real position.
 */
#include "player/library/WatchListMerge.h"

#include "frame/Trap.h"
#include "lists/PlaylistRowCells.h"
#include "player/views/Membership.h"
#include "player/window/frmPlayer.h"

namespace player::library {
namespace {

// Yellow, as the stored colour number 0x00BBGGRR.
constexpr long kMergedColor = 0x00FFFF;

}  // namespace

void CompareNewWatchToOld(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("CompareNewWatchToOld")};
  controls::ListView& scratch = frm.lvwWatchFLDRTemp();
  controls::ListView& watch = frm.lvwWatchFLDR();
  const int rows = scratch.ListItems.Count();
  for (int i = 1; i <= rows; ++i) {
    t.step([&] {
      const controls::ListItem from = scratch.ListItems(i);
      if (views::CheckForSongInWatchFldr(frm, from.SubItems(6))) return;
      controls::ListItem row = watch.ListItems.Add(1, QStringLiteral("1"));
      for (int sub = 1; sub <= 6; ++sub) row.setSubItems(sub, from.SubItems(sub));
      ::lists::SetRowColor(row, kMergedColor, 6);
    });
    // When t.left() is true the loop ends at once, skipping the remaining rows and the
    // renumbering.
    if (t.left()) return;
  }
  t.step([&] { frm.Playlists().ReNumberList(watch); });
}

}  // namespace player::library
