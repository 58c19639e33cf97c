// The playlist menu's refresh after the shown list changes: one hook per
// song list, chosen by the shown list's name. The hooks are the places
// where a list's own menu entries will be brought up to date; none has
// entries of its own yet.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::views {

void UpdatePLMenu(frmPlayer& frm);

void UpdateFullPLMenu(frmPlayer& frm);
void UpdateAutoDJPLMenu(frmPlayer& frm);
void UpdateDJPLMenu(frmPlayer& frm);
void UpdateMostPlayedPLMenu(frmPlayer& frm);
void UpdateRequestsPLMenu(frmPlayer& frm);
void UpdateWatchPLMenu(frmPlayer& frm);
void UpdateSearchPLMenu(frmPlayer& frm);
void UpdateNewSongsPLMenu(frmPlayer& frm);
void UpdateFavoritePLMenu(frmPlayer& frm);

}  // namespace player::views
