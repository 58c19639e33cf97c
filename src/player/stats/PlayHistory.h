// The daily play history: the play-history panel's day box cboSongInfo(5)
// (one entry per day folder under config/dailyplays/, newest first, each
// carrying its folder as item data) and day view lvwSongInfo(0) (the plays
// of the chosen day by name), and the loading of a day's plays into a song
// list as full song rows.
#pragma once
#include <QString>

namespace controls {
class ListView;
}
namespace player {
class frmPlayer;
}

namespace player::stats {

// Lists the day folders in the day box and chooses the session's day, or
// else the newest; choosing it fills the day view through the box's click.
void LoadPlayHistory(frmPlayer& frm);

// Fills the day view from the log of the day the day box shows.
void LoadSelectedPlayHistory(frmPlayer& frm);

// The folder of the day the day box shows; "" when none is chosen.
QString SelectedDayFolder(frmPlayer& frm);

// Appends to `lvwList` one song row for each play in the day log
// `sFilename` whose song file is still there, read from the file as it is
// now (tags, stored BPM; red when counted as played in this run).
void LoadPlayHistoryList(const QString& sFilename, frmPlayer& frm, controls::ListView& lvwList);

}  // namespace player::stats
