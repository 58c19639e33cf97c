// RemoveItemFromList: the selected song out of the list shown. In the
// Library, the Watch Folder list and the Search lists a row stands for a
// song file, and removing it means deleting the file: there the command only
// asks "PERM. DELETE?" in the yes/no prompt and leaves the Yes answer the
// row's number, list and path. Every other list loses the row at once.
#include "frame/Trap.h"
#include "lists/DeleteAction.h"
#include "lists/PlaylistRowCells.h"
#include "lists/Playlists.h"
#include "lists/RowSnapshot.h"

namespace lists {
namespace {

// The yes/no prompt's place in the playlist area, in twips.
constexpr double kPromptLeft = 5595, kPromptTop = 1995, kPromptWidth = 4110, kPromptHeight = 1860;

}  // namespace

void Playlists::RemoveItemFromList() {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("RemoveItemFromList")};
  controls::ListView* shown = GetVisibleList();
  if (!shown || shown->ListItems.Count() == 0) return;
  controls::ListView& list = *shown;
  const bool confirm = list.Name() == u"lvwSearch" || list.Name() == u"lvwWatchFLDR" || list.Name() == u"lvwFull";
  int n = 0;
  QString path;
  bool found = false;
  t.step([&] {
    n = SelectedRowNumber(list);
    if (list.Name() != u"lvwNotes") path = list.ListItems(n).SubItems(FilenameSubItem(list));
    found = true;
  });
  if (!found) return;

  if (confirm) {
    t.step([&] { frm_.CloseAllPLWindows(); });
    t.step([&] {
      const controls::ListItem row = list.ListItems(n);
      frm_.SetQuestion(QStringLiteral("PERM. DELETE?"), {row.SubItems(2), row.SubItems(3)});
    });
    t.step([&] { frm_.picPLMenu()(101).Move(kPromptLeft, kPromptTop, kPromptWidth, kPromptHeight); });
    t.step([&] {
      frm_.picPLMenu()(102).show();
      frm_.picPLMenu()(103).show();
      frm_.picPLMenu()(104).hide();
    });
    t.step([&] {
      frm_.lblPlaylistInfo()(12).setCaption(DeleteActionText({n, list.Name(), list.Index(), path}));
    });
    t.step([&] {
      frm_.picPLMenu()(101).raise();
      frm_.picPLMenu()(101).show();
    });
    return;
  }

  // Notes have their own remove command; Delete there does nothing.
  if (list.Name() == u"lvwNotes") return;
  if (!t.step([&] { list.ListItems.Remove(n); })) return;
  ReNumberList(list);
  t.step([&] { list.SetFocus(); });
  if (list.Name() == u"lvwNewSongs") {
    t.step([&] { frm_.UpdatePlaylistNewRemoved(path); });
    frm_.sNewSongsTotal.remove(path);
  }
  if (list.Name() == u"lvwMostPlayed") frm_.sMostPlayedTotal.remove(path);
  if (&list == &frm_.lvwFavSecSongs(0)) t.step([&] { frm_.SaveFavoriteSection_v2(list, frm_.sShownFavSection); });
}

}  // namespace lists
