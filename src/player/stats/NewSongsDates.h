// The Last Play dates of New Songs: their expiry at start-up and their
// renewal by a counted play. Dates are the fixed short date "M/d/yyyy".
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::stats {

// Copies the New Songs rows whose Last Play lies at least the age limit
// (PLAYLIST SETTINGS/AUTO-REMOVE-NEW-SONGS: N weeks are 7 x N days, N months
// 30 x N days, "Never" none; "1 Month" when missing or unreadable, which the
// event log notes) in the past into the review list lvwNewSongs(1), and
// shows the keep-or-remove panel picPLMenu(129) in the New Songs list's
// place when there are any.
void UpdateNewSongList(frmPlayer& frm);

// The first New Songs row of `path` (exact) takes the session day as its
// Last Play. Window events run before each row is looked at.
void UpdateNewSongDate(frmPlayer& frm, const QString& path);

}  // namespace player::stats
