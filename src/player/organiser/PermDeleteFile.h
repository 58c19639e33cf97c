// Deleting a song for good: its file, then its per-song folder (play
// history, cue points and loops), then its rows in the song lists.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::organiser {

// The file goes first: while it cannot be deleted, the song keeps its
// per-song folder and its rows. The folder is the one its song ID (1 to 20
// digits, from the file's comment) names directly under config/songs/, and
// only a real folder there. The ticker tells "File Deleted!" for a song
// file deleted and "There was a problem deleting the file!" for anything
// left standing (a file the delete failed on, a link, a folder); a path
// that names nothing any more leaves the lists without a word.
void PermDeleteFile(frmPlayer& frm, const QString& path);

}  // namespace player::organiser
