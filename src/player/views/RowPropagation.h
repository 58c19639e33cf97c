// One song, many rows: when something about a song changes, every row that
// shows it, in every song list the window keeps (the five search lists,
// the Library, Most Played, DJ Playlist, Auto-DJ, Requests, Watch Folder,
// the favourites section on show and, for plays and BPMs, New Songs), is
// rewritten from the song file and coloured by the song's state. Rows are
// never added, removed or moved. Only MP3 and Ogg songs are propagated.
//
// The texts are read fresh from the file once per call; a cell is never
// overwritten with an empty text (a file without a tag keeps its rows'
// texts), and a missing file only recolours its rows, so nothing empty can
// reach the list files at power-down.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::views {

// The song counted as played on a deck: rows red, the path recorded as played.
void UpdatePlaylistColors(frmPlayer& frm, const QString& path);
// The DJ added the song to New Songs: rows green (New Songs itself untouched).
void UpdatePlaylistNewSongAdded(frmPlayer& frm, const QString& path);
// A New Songs row of the song was removed: rows red when played since the
// start, else blue when in the Watch Folder list, else plain.
void UpdatePlaylistNewRemoved(frmPlayer& frm, const QString& path);
// The song has a new BPM: every row's BPM cell, the stored BPM when none
// was stored yet, and the BPM of a deck holding the song. `bpm` is given
// back normalised ("128" becomes "128.0").
void UpdatePlaylistBPM(frmPlayer& frm, const QString& path, QString& bpm);

// "128" -> "128.0"; a text whose last but one character is "." stays; ""
// stays "".
QString NormaliseBPM(const QString& bpm);

}  // namespace player::views
