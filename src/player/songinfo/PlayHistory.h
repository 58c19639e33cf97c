// The plays page: every counted play of one song, newest first, from the
// song's play history file (playhistory.log beside its per-song INI, one
// record of date and time per play).
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::songinfo {

// Fills lvwPlayHistory for the song at `file`; the list stays empty for a
// song without an ID or without a history.
void LoadSongInfoPlayHistory(frmPlayer& frm, const QString& file);

}  // namespace player::songinfo
