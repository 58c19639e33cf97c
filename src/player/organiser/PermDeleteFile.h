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
// only a real folder there; a path that names nothing any more still
// leaves the lists.
void PermDeleteFile(frmPlayer& frm, const QString& path);

}  // namespace player::organiser
