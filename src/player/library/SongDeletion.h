// Taking a file off the disk for good and, when it was a song, out of the
// song lists that point at it.
#pragma once
#include <QString>

namespace frame {
class Trap;
}

namespace player {
class frmPlayer;
}

namespace player::library {

// Deletes the one regular file at `sFile` (never a folder, never through a
// symbolic link, no shell, no pattern). A path that names no regular file
// changes nothing and says nothing. A file still there afterwards gives
// "There was a problem deleting the file!"; a file gone goes on to
// RemoveItemFromAllLists.
void DeleteFile(frmPlayer& frm, const QString& sFile);

// For an MP3 or Ogg path (extension in any case): "File Deleted!" on the
// ticker, then RemoveSongRows. Any other path: nothing.
void RemoveItemFromAllLists(frmPlayer& frm, const QString& sFile);

// Every row whose Filename is exactly `sFile` leaves the search lists, the
// Library, Most Played, the DJ Playlist, the Auto-DJ list, Requests, the
// Watch Folder list, the favourites section shown and New Songs; a list
// that lost rows is renumbered. Says nothing. Each list is one step of the
// caller's `t`.
void RemoveSongRows(frmPlayer& frm, const QString& sFile, frame::Trap& t);

// "There was a problem deleting the file!" on the ticker.
void AnnounceDeleteFailed();

}  // namespace player::library
