// A moved song's path followed everywhere it is named: in the song lists
// in memory, and in the list files of every location profile of the
// profile list (profiles.vlm in the profile root): the Auto-DJ, DJ
// Playlist, Most Played, New Songs and Requests files, the favourites
// sections, the saved playlists and the daily play logs.
//
// Only a whole value is a match: a TAB-separated field, or a quoted value
// of the old form ("...") between commas or TABs, where the path's double
// quotes stand as "CHR(34)" (the daily play logs are written so too). A
// path that merely begins another path, or differs from it in letter case,
// stays as it is: that is another song's path, and changing it would lead
// its row to a file that does not exist.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::organiser {

// Every row of the thirteen song lists naming `oldPath` names `newPath`,
// then the profiles' files follow (UpdateAllProfileLocations).
void UpdatePlaylistFilenames(frmPlayer& frm, const QString& oldPath, const QString& newPath);

// Rewrites, each as one atomic replacement, the list files of every
// profile in the profile list that name `oldPath`. The profile root is the
// one chosen at start-up, or the global settings' root when the profile
// started by itself.
void UpdateAllProfileLocations(frmPlayer& frm, const QString& oldPath, const QString& newPath);

// `text` with every whole value `oldPath` replaced by `newPath`.
QString ReplaceWholeValues(const QString& text, const QString& oldPath, const QString& newPath);

}  // namespace player::organiser
