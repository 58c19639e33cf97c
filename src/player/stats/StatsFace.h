// The statistics' panels as the DJ sees them: the play-history panel
// picPLMenu(119) (its title, "Date:", the day box cboSongInfo(5), the day
// view lvwSongInfo(0), Ok and Remove at its foot) and the New Songs review
// panel picPLMenu(129) on the New Songs page (its two lines of text, the
// review list and its five buttons).
#pragma once

namespace player {
class frmPlayer;
}

namespace player::stats {

// Builds them once the panel buttons stand.
void BuildStatsFace(frmPlayer& frm);

}  // namespace player::stats
