#include "player/views/PlaylistFocus.h"

#include "platform/VbError.h"
#include "player/views/CloseAllPLWindows.h"
#include "player/views/InfoPanel.h"
#include "player/views/RowPath.h"
#include "player/views/VisibleList.h"
#include "player/window/frmPlayer.h"

namespace player::views {
namespace {

// Each statement of the poll that fails is skipped without a word: an
// empty list, a row whose number is no number, a list without a Filename
// column.
template <class F>
void Quietly(F&& statement) {
  try {
    statement();
  } catch (const platform::VbError&) {
  }
}

}  // namespace

void SetPlaylistFocus(frmPlayer& frm) {
  if (frm.bSearchFocus || frm.bSearching) return;
  controls::ListView* list = GetVisibleList(frm);
  controls::ListView& notes = frm.lvwNotes();
  const bool notesShown = IsOnScreen(frm, notes);
  if (notesShown) {
    if (frm.lblPlaylistInfo()(2).Caption() != u"Select Song For Info") PlaylistInfoIdleReset(frm);
    if (frm.picPlaylistMessHolder->Top() != 0) frm.picPlaylistMessHolder->setTop(0);
    return;
  }
  if (!list) return;
  const bool shown = IsOnScreen(frm, *list);
  if (shown) {
    Quietly([&] {
      if (const auto selected = list->SelectedItem()) list->ListItems(RowNumber(*selected)).setSelected(true);
    });
    list->SetFocus();
  }
  const auto selected = list->SelectedItem();
  if (selected) {
    SetCountLine(frm, list->ListItems.Count());
    Quietly([&] {
      // The load closes the pop-up panels; while one is open the DJ works
      // in it, and a selection that a list's own change moved (a song the
      // organiser handed on, a Watch Folder list read anew) waits for it to
      // close. The DJ's own clicks and keys load the song themselves.
      const QString path = RowPath(*list, RowNumber(*selected));
      if (path != frm.sInfoPanelFile && !AnyPLWindowOpen(frm)) LoadPlaylistSongInfo(frm, path);
    });
  }
  if (shown) list->SetFocus();
}

}  // namespace player::views
