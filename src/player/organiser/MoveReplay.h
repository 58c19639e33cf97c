// The moves of a run that the player did not live to follow into the list
// files (kill -9, a power cut), followed at the next start from the move
// record (MoveRecord.h), once the lists are loaded and before the start-up
// scan: every song moved stands in the lists at its new path, in the
// Library as after a finished move, and no list names the place it left.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::organiser {

// Follows the record's moves in their order. A move is followed when
// nothing stands at its old path and its song stands at the new one (or
// moved on from there by a later move of the record), and only when the
// old path lies in a watch folder and the new one inside the move folder:
// the record is a file on the disk like any other, and a line leading
// elsewhere is no move of the organiser's. A move whose file never moved
// is passed over. The song leaves the Watch Folder list and the Library
// takes it as after a finished move, its row read from the song's tags at
// the new path as the scans make them (the Watch Folder row may be one the
// scanner wrote from a file already gone); no second row when it holds the
// song already (an earlier start followed the move). Nothing moves on the
// disk.
void ReplayMoveRecord(frmPlayer& frm);

// Called once the lists, following every move so far, are written: the
// record goes, if this start has followed it.
void ForgetRecordedMoves(frmPlayer& frm);

}  // namespace player::organiser
