// The comments page: the DJ's comment on a song and its critical mark,
// kept in the song's per-song INI as COMMENTS (one line, each line break
// stored as "<BR>", "N/A" for none) and COMMENTCRIT ("True" or "False").
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::songinfo {

// Fills txtSongInfo(0) and the critical toggle picPLMenu(51) for the
// visible list's selected song, which the page then keeps as its song. A
// song without an ID closes the page again.
void LoadSongInfoComments(frmPlayer& frm);
// Stores the box and the toggle into the song the page was filled for,
// whatever row is selected by now; nothing when the page holds no song.
void SaveSongInfoComments(frmPlayer& frm);

// The comment as stored: every line break (CR LF, CR, LF, U+2028, U+2029)
// as "<BR>", blanks at both ends trimmed.
QString StoredComment(const QString& text);

}  // namespace player::songinfo
