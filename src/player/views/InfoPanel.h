// The playlist info panel: the strip below the lists that describes the
// song selected in the list on show (title, artist, genre, last play, play
// count), its text rising through the strip without end, or one of three
// still notices: "Select Song For Info", "Filepath is Invalid!" and
// "File is WMA.". sInfoPanelFile records the path the panel was last
// filled for, so that the pollers fill it only when the selection names
// another song.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::views {

// Fills the panel for `path`: closes the playlist pop-ups first (also for
// an empty path, which does nothing more); a missing or WMA file shows its
// notice; a song's text is built, parked below the frame and starts its
// rise. Every fill records `path` in sInfoPanelFile, the notices too, so a
// missing file is not filled again on every poll.
void LoadPlaylistSongInfo(frmPlayer& frm, const QString& path);

// Fills the panel again when the selected row of the song list on show
// names another file than sInfoPanelFile. The New Songs, iPod and notes
// lists are left alone. Reports nothing: a row it cannot read ends it.
void AutoUpdatePlaylistSongInfo(frmPlayer& frm);

// Whether `line` is too wide for the frame (the label measures it, out of sight).
bool CheckMessLineLenPlaylistInfo(frmPlayer& frm, const QString& line);
// `line` cut at its first prefix as wide as the frame, its last three
// characters (as many as it has) made periods; "" when every prefix fits.
QString CropMessLinePlaylistInfo(frmPlayer& frm, const QString& line);

// The idle notice at the top of the still holder. The reset also clears
// sInfoPanelFile, so that the next selection fills the panel even when it
// is the song shown before; switching lists shows the notice alone.
void ShowIdleText(frmPlayer& frm);
void PlaylistInfoIdleReset(frmPlayer& frm);

// The count line under the lists: "Count: " and the row count, written only
// when it differs.
void SetCountLine(frmPlayer& frm, int count);

// One display tick of the panel: the song text rises 10 twips and, once
// it has left the top, re-enters from below after a refresh; a notice
// stands still at the top; a list on show without a selection brings the
// idle notice back.
void ScrollPlaylistInfo(frmPlayer& frm);

}  // namespace player::views
