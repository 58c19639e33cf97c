// The second step of a counted play: the day's play log, and the links
// between the counted song and the song counted before it, in either deck
// (the earlier song's SONGAFTER, the later song's SONGBEFORE).
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::stats {

// Logs frm.sSongPlaying in the day's play log, links it with the songs
// counted before it and moves the counted-song memory on. A song that
// lacks its ID or per-song INI is given them and linked; the deck's
// play-counted flag is left alone, so a play is never counted twice.
void UpDateSongsPlayed(frmPlayer& frm);

// Appends the play (title, artist, time, path) to the session day's log,
// making the folders as needed.
void UpdateTodaysPlays(const QString& path);

// SONGBEFORE of the song now counted: frm.sSongStored.
void UpdateSongPlayedBefore(frmPlayer& frm);
// SONGAFTER of `song`, counted before: frm.sSongPlaying.
void UpdateLastSongPlayed(frmPlayer& frm, const QString& song);

}  // namespace player::stats
