// The Send To menu picPLMenu(15): the selected song to the DJ Playlist
// (16), the Auto-DJ list (17), Requests (18) or New Songs (20); Favorite
// Playlist (19) opens the favourite-sections panel picPLMenu(22), whose
// buttons (23-33) add the song to one section.
#include "frame/Messages.h"
#include "player/favorites/AddToFavorites.h"
#include "player/panels/Commands.h"
#include "player/panels/Dispatcher.h"
#include "player/stats/NewSongsManual.h"
#include "player/window/frmPlayer.h"

namespace player::panels {
namespace {

// A missing visible list counts as not iPod.
bool IPodShown(frmPlayer& frm) {
  controls::ListView* shown = frm.Playlists().GetVisibleList();
  return shown && shown->Name() == u"lvwIPod";
}

// A second press hides the panel and its connector; otherwise both are placed, raised above the
// other pop-ups and shown.
void ToggleSections(frmPlayer& frm) {
  controls::PictureBox& panel = frm.picPLMenu()(22);
  controls::PictureBox& connector = frm.picPLMenu()(21);
  if (panel.Visible()) {
    panel.hide();
    connector.hide();
    return;
  }
  panel.Move(4350, 90, 3180, 5760);
  connector.Move(4260, 2865);
  panel.raise();
  connector.raise();
  panel.show();
  connector.show();
}

// Buttons 23 to 33 map in order onto the 11 names: 23 gives Dance, 27 Rock, 33 Latin. The caller
// must keep Index in that range.
const char* SectionOf(int Index) {
  static const char* sections[] = {"Dance", "Slow", "Classic Winners", "Dance Floor Savers", "Rock", "Classic Rock",
                                   "Pop",   "Country", "Hip-Hop", "Rap", "Latin"};
  return sections[Index - 23];
}

}  // namespace

void SendToCommand(frmPlayer& frm, int Index, const PressContext& press) {
  switch (Index) {
    case 16: case 17: case 18: {
      controls::ListView& target = Index == 16 ? frm.lvwDJPlaylist() : Index == 17 ? frm.lvwAutoDJList() : frm.lvwRequests();
      // The selection of the visible list goes to the chosen list, then the pop-ups close.
      frm.Playlists().AddToPlaylist(frm.Playlists().GetVisibleList(), &target);
      frm.CloseAllPLWindows();
      return;
    }
    case 19:
      // iPod songs are refused for favourites and new songs only; 16 to 18 take them.
      if (IPodShown(frm)) return frame::AddNewBasicMessage(QStringLiteral("You cannot add iPod songs to favorites list!"));
      return ToggleSections(frm);
    case 20:
      if (IPodShown(frm))
        return frame::AddNewBasicMessage(QStringLiteral("You cannot add iPod songs to new song list!"));
      stats::AddToNewSongsManual(frm, press.SelectedFile);
      frm.CloseAllPLWindows();
      return;
    default:
      // Guards SectionOf: any other Index does nothing.
      if (Index < 23 || Index > 33) return;
      favorites::AddToFavorites(frm, QString::fromLatin1(SectionOf(Index)), press.SelectedFile);
      frm.CloseAllPLWindows();
      return;
  }
}

}  // namespace player::panels
