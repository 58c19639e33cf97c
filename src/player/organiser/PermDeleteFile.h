// Deleting a song for good: its file, then its rows in the song lists,
// then its per-song folder (play history, cue points and loops).
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::organiser {

// The file goes first: while it cannot be deleted, the song keeps its
// per-song folder and its rows. The folder is the one its song ID (1 to 20
// digits, from the file's comment) names directly under config/songs/, and
// only a real folder there. Nothing is said on the ticker, whatever
// happens.
void PermDeleteFile(frmPlayer& frm, const QString& path);

}  // namespace player::organiser
