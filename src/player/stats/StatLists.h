// The Most Played and New Songs lists as the main window's load and
// power-down use them. Counting plays and keeping these lists up to date
// come with the statistics' own issue.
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

// Copies the New Songs rows whose Last Play has reached the age limit
// (PLAYLIST SETTINGS/AUTO-REMOVE-NEW-SONGS, "1 Month" unless set, "Never"
// for none) into the review list lvwNewSongs(1), and shows the
// keep-or-remove panel picPLMenu(129) when there are any.
void UpdateNewSongList(frmPlayer& frm);

}  // namespace player::stats
