// The twelve favourites sections: the sections list at the favourites
// page's right, each section's songs in playlists/favorites/<section>.lst,
// and the section shown in lvwFavSecSongs(0). The shown section has one
// name, sShownFavSection, set whenever a section is loaded there; every
// change of that list is saved under it.
#pragma once
#include <QString>

#include "lists/Playlists.h"

namespace player {
class frmPlayer;
}

namespace player::favorites {

// The twelve section names, in their order, into lvwFavSections, the first
// selected.
void LoadFavoriteSections(frmPlayer& frm);
// playlists/favorites/<section>.lst into `list` (emptied first); a section
// without a file is empty. Loading into lvwFavSecSongs(0) makes `section`
// the shown one, or none when its file could not be read.
lists::LoadResult LoadSongsFromFavSection(frmPlayer& frm, const QString& section, controls::ListView& list);

// A favourites list's row whose Filename (sub-item 6 in the shown list and
// in the work list alike) is exactly `path`, letter case counting; 0 when
// none is.
int FavoriteRowOf(controls::ListView& list, const QString& path);

// The section of the selected row of lvwFavSections into lvwFavSecSongs(0),
// read anew from its file, and the focus to that list.
void lvwFavSections_MouseUp(frmPlayer& frm);

// The sections list's events: a mouse release loads the selected section,
// and so does a key that moved the selection to another one, so that the
// list shown is always the section selected.
void WireFavoriteSections(frmPlayer& frm);

}  // namespace player::favorites
