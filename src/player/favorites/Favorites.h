// The favourites sections and the notes as the main window's load and
// power-down use them; adding to them comes with their own issue.
#pragma once
#include <QString>

#include "lists/Playlists.h"

namespace player {
class frmPlayer;
}

namespace player::favorites {

// The twelve section names, in their order, into lvwFavSections.
void LoadFavoriteSections(frmPlayer& frm);
// playlists/favorites/<section>.lst into `list` (emptied first).
lists::LoadResult LoadSongsFromFavSection(frmPlayer& frm, const QString& section, controls::ListView& list);

// config/options/notes.lst: one record of two quoted texts per note (the
// shown note and the full note), a double quote stored as "CHR(34)".
lists::LoadResult LoadNoteList(frmPlayer& frm);
// Rewrites the notes file from lvwNotes; a failed save keeps the old file
// and is reported; false then.
bool SaveNoteList(frmPlayer& frm);

}  // namespace player::favorites
