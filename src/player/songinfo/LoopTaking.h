// Taking a loop by ear on the loop page: Set Start takes the mark as the new
// loop's start and looks for its stop; Set Stop takes the mark as the stop
// and stores both as the selected row's loop.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::songinfo {

// The shortest loop that can be stored: a loop whose stop lies at or
// before its start, or within the 90 ms a loop jumps back before its stop,
// would jump back on every tick and never play; half a second is what the
// fine nudges of a stored loop keep too.
inline constexpr double kShortestLoopMs = 500;
inline const QString kLoopTooShort = QStringLiteral("Note: Loops cannot be less than half a second.");

void SetStartForSongInfoLoops(frmPlayer& frm);
// Only after Set Start. A loop under kShortestLoopMs (a stop at or before
// the start included) is refused with kLoopTooShort and the stop is looked
// for still; a loop the INI cannot hold is said so and the row keeps what
// it showed.
void SetStopForSongInfoLoops(frmPlayer& frm);

}  // namespace player::songinfo
