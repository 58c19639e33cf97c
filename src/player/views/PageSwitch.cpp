#include "player/views/PageSwitch.h"

#include "frame/ErrorReporter.h"
#include "frame/Trap.h"
#include "player/search/SearchBoxes.h"
#include "player/views/InfoPanel.h"
#include "player/views/PlaylistInfoFace.h"
#include "player/views/PlaylistMenu.h"
#include "player/views/RowPath.h"
#include "player/views/VisibleList.h"
#include "platform/listview/ListViewWidget.h"
#include "player/window/frmPlayer.h"

namespace player::views {
namespace {

// Step 7: arriving on the Search List opens the first free search box, or
// box 0 when all five hold searches.
void OpenFirstFreeSearchBox(frmPlayer& frm) {
  for (int i = 0; i <= 4; ++i) {
    if (frm.lblSearches(i).Caption() == u"New Search...") {
      search::lblSearches_Click(frm, i);
      return;
    }
  }
  search::lblSearches_Click(frm, 0);
}

// The iPod bar lies under the iPod list, across the page.
void PlaceIPodBar(frmPlayer& frm) {
  frm.picPLMenu()(161).Move(0, frm.lvwIPod().View()->Height(), frm.picPlaylists(0).Width(), 570);
}

// The list each page shows first (the search page its first list).
controls::ListView& ListOfPage(frmPlayer& frm, int page) {
  switch (page) {
    case 0: return frm.lvwSearch(0);
    case 1: return frm.lvwFull();
    case 2: return frm.lvwMostPlayed();
    case 3: return frm.lvwDJPlaylist();
    case 4: return frm.lvwAutoDJList();
    case 5: return frm.lvwRequests();
    case 6: return frm.lvwWatchFLDR();
    case 7: return frm.lvwNotes();
    case 8: return frm.lvwFavSecSongs(0);
    case 9: return frm.lvwNewSongs(0);
    default: return frm.lvwIPod();
  }
}

}  // namespace

void ShowPage(frmPlayer& frm, int page) {
  frm.iViewPLIndex = page;
  // The lists' own flags follow their pages too: code that asks a list
  // whether it is shown (the notes, say) gets the page's answer.
  // The New Songs review, while open, stands in the New Songs list's place.
  const bool reviewing = frm.picPLMenu()(129).Visible();
  for (int p = 0; p <= 10; ++p) {
    frm.picPlaylists(p).setVisible(p == page);
    ListOfPage(frm, p).setVisible(p == page && !(p == 9 && reviewing));
  }
  for (int i = 1; i <= 4; ++i) frm.lvwSearch(i).setVisible(false);
  frm.picPlaylistTitle->setPicture(frm.imgPlaylists.ListImages(page + 1).Picture);
}

void ChangePlaylistsByArrows(frmPlayer& frm, bool bLeft) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("ChangePlaylistsByArrows")};
  t.step([&] {
    modErrorHandling::LogEvent(bLeft ? QStringLiteral("Change Playlists to Left")
                                     : QStringLiteral("Change Playlists to Right"));
  });
  t.step([&] { frm.CloseAllPLWindows(); });
  int page = 0;
  t.step([&] {
    page = frm.iViewPLIndex;
    if (bLeft) page = page <= 0 ? 10 : page - 1;
    else page = page >= 10 ? 0 : page + 1;
  });
  if (page == 10) t.step([&] { PlaceIPodBar(frm); });
  t.step([&] { frm.picPLMenu()(148).setPicture(frm.imgButtons.ListImages(SelectorImage(page)).Picture); });
  t.step([&] { ShowPage(frm, page); });
  controls::ListView* list = nullptr;
  t.step([&] { list = GetVisibleList(frm); });
  if (list && list->Name() == u"lvwSearch") t.step([&] { OpenFirstFreeSearchBox(frm); });
  if (!frm.bStartup && list) {
    const int count = list->ListItems.Count();
    if (count >= 1) {
      t.step([&] {
        const auto selected = list->SelectedItem();
        if (!selected || list->Name() == u"lvwNotes") return;
        QString path = RowPath(*list, RowNumber(*selected));
        LoadPlaylistSongInfo(frm, path);
      });
      t.step([&] { SetCountLine(frm, count); });
    } else {
      t.step([&] { ShowIdleText(frm); });
      t.step([&] { frm.lblPlaylistInfo()(1).setCaption(QStringLiteral("Count: 0")); });
    }
    t.step([&] {
      if (IsOnScreen(frm, *list)) list->SetFocus();
    });
  }
  t.step([&] { UpdatePLMenu(frm); });
  if (list && list->SelectedItem()) t.step([&] { frm.PaintScrollBar(); });
  t.step([&] { frm.picMainPLScroll(0).raise(); });
}

}  // namespace player::views
