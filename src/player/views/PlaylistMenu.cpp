/*
 * Runs the shown list's menu hook inside a Trap. The hook is chosen by comparing the list's Name
 * with a fixed table.
 */
#include "player/views/PlaylistMenu.h"

#include "frame/Trap.h"
#include "player/views/VisibleList.h"
#include "player/window/frmPlayer.h"

namespace player::views {

void UpdatePLMenu(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("UpdatePLMenu")};
  t.step([&] {
    controls::ListView* list = GetVisibleList(frm);
    if (!list) return;
    using Hook = void (*)(frmPlayer&);
    // Arrays of lists such as lvwSearch, lvwNewSongs and lvwFavSecSongs match by their shared
    // name, so each array has one hook. lvwNotes and lvwIPod match no entry, and for them nothing
    // runs.
    static const std::pair<const char16_t*, Hook> kHooks[] = {
        {u"lvwFull", UpdateFullPLMenu},           {u"lvwAutoDJList", UpdateAutoDJPLMenu},
        {u"lvwDJPlaylist", UpdateDJPLMenu},       {u"lvwMostPlayed", UpdateMostPlayedPLMenu},
        {u"lvwRequests", UpdateRequestsPLMenu},   {u"lvwWatchFLDR", UpdateWatchPLMenu},
        {u"lvwSearch", UpdateSearchPLMenu},       {u"lvwNewSongs", UpdateNewSongsPLMenu},
        {u"lvwFavSecSongs", UpdateFavoritePLMenu}};
    for (const auto& [name, hook] : kHooks) {
      if (list->Name() == QStringView(name)) {
        hook(frm);
        return;
      }
    }
  });
}

// Each hook takes the window and does nothing yet.
void UpdateFullPLMenu(frmPlayer&) {}
void UpdateAutoDJPLMenu(frmPlayer&) {}
void UpdateDJPLMenu(frmPlayer&) {}
void UpdateMostPlayedPLMenu(frmPlayer&) {}
void UpdateRequestsPLMenu(frmPlayer&) {}
void UpdateWatchPLMenu(frmPlayer&) {}
void UpdateSearchPLMenu(frmPlayer&) {}
void UpdateNewSongsPLMenu(frmPlayer&) {}
void UpdateFavoritePLMenu(frmPlayer&) {}

}  // namespace player::views
