#include "player/views/PageSwitch.h"

#include "frame/ErrorReporter.h"
#include "player/window/frmPlayer.h"

namespace player::views {
namespace {

// The list shown on each page when it is the page shown (the New Songs page
// shows its review list instead while that panel is up).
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
  for (int p = 0; p <= 10; ++p) {
    frm.picPlaylists(p).setVisible(p == page);
    ListOfPage(frm, p).setVisible(p == page);
  }
  for (int i = 1; i <= 4; ++i) frm.lvwSearch(i).setVisible(false);
  frm.lvwNewSongs(1).setVisible(false);
  frm.picPlaylistTitle->setPicture(frm.imgPlaylists.ListImages(page + 1).Picture);
}

void ChangePlaylistsByArrows(frmPlayer& frm, bool bLeft) {
  modErrorHandling::LogEvent(bLeft ? QStringLiteral("Change Playlists to Left") : QStringLiteral("Change Playlists to Right"));
  frm.CloseAllPLWindows();
  int page = frm.iViewPLIndex + (bLeft ? -1 : 1);
  if (page < 0) page = 10;
  if (page > 10) page = 0;
  ShowPage(frm, page);
}

}  // namespace player::views
