// One loop of a song onto deck 1, deck 2 or the headphones. A deck plays a
// loop on two streams over one memory image of the song, both parked,
// paused, at the loop start: one plays, and shortly before the stop the loop
// check starts the other and parks the first again. The headphones hold one
// stream that the check sends back to the start.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::decks {

// The shortest loop that plays: anything shorter would switch streams
// nearly every tick.
inline constexpr double kShortestLoopMs = 100;

// Loads the loop `dblStart`-`dblStop` (ms) of `sFile` onto output `iPlayer`
// (1, 2 the decks, 3 the headphones), paused at its start, and shows it on a
// deck's digits and title. Refused with a message while the loop editor
// pre-listens, while the deck (or the deck the headphones follow) plays, and
// for a loop whose stop is not at least kShortestLoopMs after its start; a
// missing file loads nothing. True when the loop waits at its start.
bool LoadLoop(frmPlayer& frm, int iPlayer, const QString& sFile, double dblStart, double dblStop);

}  // namespace player::decks
