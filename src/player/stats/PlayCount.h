// A counted play in the song's own files: the play count, the last play and
// the song's path in its per-song INI, and a record of the play in its play
// history (playhistory.log, beside the INI; read by the song-info panel).
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::stats {

// The play-counted flag of deck 1 or 2; nullptr for any other number.
bool* PlayDueOf(frmPlayer& frm, int deck);

// Raises NUMPLAYS and writes LASTPLAY, LASTPLAYDATE and FILEPATH. A song
// without a song ID or per-song INI is given them first and counted on the
// next tick: nothing is counted now and the deck's play-counted flag is
// cleared, so the play tracking counts the play again. Returns whether the
// play was counted. A song whose file takes no ID goes uncounted: the
// failure goes to the error log without a question. When its INI cannot be
// made, the failure is reported. Either way the flag stays set, so the
// load's play is used up rather than retried every second.
bool UpdateNumOfPlays(frmPlayer& frm, const QString& path, int deck);

// Appends the play's date and time to the song's play history.
void UpdateSongPlayHistory(const QString& path);

}  // namespace player::stats
