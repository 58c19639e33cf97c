// A counted play in the Most Played list: the song's row counts one more
// play and takes the song's fresh texts and the session day, or a new red
// row with one play is appended. Rows never move; the list is written at
// power-down. A song whose count reaches AUTO-TO-GEN-FAV (PLAYLIST
// SETTINGS, "30 Plays" unless set, "Never" for none) goes into the
// favourites section "General" at each counted play from then on.
#pragma once
#include <QString>
#include <optional>

namespace player {
class frmPlayer;
}

namespace player::stats {

// Only MP3 and Ogg songs, and none on the iPod (iPod::sIPodDrive), count here.
void UpdateMostPlayedPosition(frmPlayer& frm, const QString& path);

// The count from which a song goes into "General"; none for "Never" or a
// setting whose first three characters are no number ("5 Plays").
std::optional<double> GeneralThreshold();

}  // namespace player::stats
