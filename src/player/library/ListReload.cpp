/*
 * Reloads a kept list from its file and restores a selection by row position, reading and writing
 * the number in the Num column.
 */
#include "player/library/ListReload.h"

#include "platform/listview/ListView.h"
#include "player/standby/frmStandby.h"
#include "player/window/frmPlayer.h"

namespace player::library {

void LoadKeptList(frmPlayer& frm, const QString& file, controls::ListView& list, KeptList kept) {
  const ::lists::LoadResult loaded = frm.Playlists().LoadPlaylist(file, list);
  // NoFile leaves the load-failed mark alone; Failed sets it, and any other result clears it.
  if (loaded != ::lists::LoadResult::NoFile) frm.setLoadFailed(kept, loaded == ::lists::LoadResult::Failed);
}

bool StandbyShowing() { return standby::frmStandby::Loaded() && standby::frmStandby::Instance().isVisible(); }

int SelectedRowNumber(controls::ListView& list) {
  if (list.ListItems.Count() < 1) return 0;
  const auto selected = list.SelectedItem();
  // Num text that is not a number gives 0 through toInt.
  return selected ? selected->Text().toInt() : 0;
}

bool SelectRowNumber(controls::ListView& list, int number) {
  // Positions count from 1, so a noted 0 selects nothing.
  if (number < 1 || number > list.ListItems.Count()) return false;
  const controls::ListItem row = list.ListItems(number);
  list.setSelectedItem(row);
  row.EnsureVisible();
  return true;
}

}  // namespace player::library
