// A song whose file has moved, followed by the lists: a song of the Watch
// Folder list becomes the Library's last row, and every row of every list
// in memory and every profile's list files name its new path. Each part
// changes only what still names the old path, so following a song a second
// time changes nothing.
#pragma once
#include <QString>
#include <optional>

#include "frame/Trap.h"
#include "lists/PlaylistFile.h"

namespace player {
class frmPlayer;
}

namespace player::organiser {

// The first Watch Folder row naming `path`, taken out of that list (which
// is renumbered); nothing when no row names it.
std::optional<lists::StoredRow> TakeWatchRow(frmPlayer& frm, const QString& path);

// `row` as the Library's last row, coloured as its song is: red when
// played, else green when new, else white.
void AddToLibrary(frmPlayer& frm, const lists::StoredRow& row);

// The song moved from `from` to `to` followed: handed over to the Library,
// out of the Watch Folder membership, re-linked in every list and every
// profile's files. Errors go to `t`.
void FollowMovedSong(frmPlayer& frm, frame::Trap& t, const QString& from, const QString& to);

}  // namespace player::organiser
