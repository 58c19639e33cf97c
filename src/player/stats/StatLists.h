// The Most Played and New Songs files as the main window's load and
// power-down use them. The Most Played rows read show their songs' state
// (green new, red played); the New Songs rows read make up sNewSongsTotal.
#pragma once
#include "lists/Playlists.h"

namespace player {
class frmPlayer;
}

namespace player::stats {

lists::LoadResult LoadMostPlayed(frmPlayer& frm);
lists::LoadResult LoadNewSongList(frmPlayer& frm);
bool SaveMostPlayed_v2(frmPlayer& frm);
bool SaveNewSongList_v2(frmPlayer& frm);

}  // namespace player::stats
