/*
 * Finds the list view on screen by testing candidates in a fixed order and keeping the last one
 * that passes IsOnScreen.
 */
#include "player/views/VisibleList.h"

#include "frame/Trap.h"
#include "platform/listview/ListViewWidget.h"
#include "player/window/frmPlayer.h"

namespace player::views {

bool IsOnScreen(frmPlayer& frm, controls::ListView& list) {
  // A list that is switched off or has no view yet counts as off screen without asking Qt.
  if (!list.Visible() || !list.HasView()) return false;
  // isVisibleTo checks the containers up to the window but not the window itself, so the answer
  // holds before the window is shown.
  return list.View()->isVisibleTo(&frm);
}

std::array<controls::ListView*, 16> VisibleListCandidates(frmPlayer& frm) {
  return {&frm.lvwFull(),      &frm.lvwAutoDJList(), &frm.lvwDJPlaylist(),   &frm.lvwMostPlayed(),
          &frm.lvwRequests(),  &frm.lvwWatchFLDR(),  &frm.lvwSearch(0),      &frm.lvwSearch(1),
          &frm.lvwSearch(2),   &frm.lvwSearch(3),    &frm.lvwSearch(4),      &frm.lvwNotes(),
          &frm.lvwNewSongs(0), &frm.lvwNewSongs(1),  &frm.lvwFavSecSongs(0), &frm.lvwIPod()};
}

controls::ListView* GetVisibleList(frmPlayer& frm) {
  controls::ListView* shown = nullptr;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("GetVisibleList")};
  t.step([&] {
    // No early exit: each later match overwrites an earlier one, so the last list on screen wins.
    for (controls::ListView* list : VisibleListCandidates(frm))
      if (IsOnScreen(frm, *list)) shown = list;
  });
  // During start-up the walk's answer is replaced by the first search list, even when the walk
  // failed inside the trap.
  if (frm.bStartup) shown = &frm.lvwSearch(0);
  return shown;
}

controls::ListView* ShownSongList(frmPlayer& frm, bool withNewSongs) {
  controls::ListView* const order[] = {&frm.lvwFull(),      &frm.lvwAutoDJList(), &frm.lvwDJPlaylist(),
                                       &frm.lvwMostPlayed(), &frm.lvwRequests(),   &frm.lvwWatchFLDR(),
                                       &frm.lvwSearch(0),    &frm.lvwSearch(1),    &frm.lvwSearch(2),
                                       &frm.lvwSearch(3),    &frm.lvwSearch(4),    &frm.lvwFavSecSongs(0)};
  controls::ListView* shown = nullptr;
  for (controls::ListView* list : order)
    if (IsOnScreen(frm, *list)) shown = list;
  // New Songs list 0 is tested after all the others, so when requested and shown it overrides any
  // earlier choice.
  if (withNewSongs && IsOnScreen(frm, frm.lvwNewSongs(0))) shown = &frm.lvwNewSongs(0);
  return shown;
}

}  // namespace player::views
