// GetVisibleList: the song list shown now. The lists are tested in a fixed
// order and the last visible one wins; during the window's load the answer
// is the first Search list.
#include "frame/Trap.h"
#include "lists/Playlists.h"

namespace lists {

controls::ListView* Playlists::GetVisibleList() {
  controls::ListView* shown = nullptr;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("GetVisibleList")};
  t.step([&] {
    if (frm_.bStartup) {
      shown = &frm_.lvwSearch(0);
      return;
    }
    controls::ListView* const order[] = {
        &frm_.lvwFull(),      &frm_.lvwAutoDJList(),  &frm_.lvwDJPlaylist(), &frm_.lvwMostPlayed(),
        &frm_.lvwRequests(),  &frm_.lvwWatchFLDR(),   &frm_.lvwSearch(0),    &frm_.lvwSearch(1),
        &frm_.lvwSearch(2),   &frm_.lvwSearch(3),     &frm_.lvwSearch(4),    &frm_.lvwNotes(),
        &frm_.lvwNewSongs(0), &frm_.lvwNewSongs(1),   &frm_.lvwFavSecSongs(0), &frm_.lvwIPod()};
    for (controls::ListView* list : order)
      if (list->Visible()) shown = list;
  });
  return shown;
}

}  // namespace lists
