// The record of the organiser's moves whose lists are not written yet:
// config/options/movedsongs.vlm in the profile folder, one line per song
// moved, "old path<TAB>new path" and CR LF, in the order of the moves.
//
// The lists follow a moved song in memory and reach their files at Power
// Down. A player killed in between (kill -9, a power cut) would lose every
// song moved since: its file gone from the Watch Folder list's place, never
// written into the Library. So each move is on the disk before its file
// moves, and the next start follows from the record what the lists had not
// (MoveReplay.h). The record goes once Power Down has written the lists.
#pragma once
#include <QString>
#include <vector>

namespace player::organiser {

struct MovedSong {
  QString from, to;
};

QString MoveRecordFile();

// Appends the move to the record, on a line of its own even after a line a
// power cut left unfinished, and forces it to the disk (the record's folder
// too when this makes the file). Raises the error when it cannot:
// the song must not move then.
void RecordMove(const QString& from, const QString& to);

// The moves of the record in their order; none without a record. Only whole
// lines count: the last line of a player killed while it wrote it has no
// line end and is not taken. A line without both paths is passed over.
std::vector<MovedSong> ReadMoveRecord();

// Removes the record; nothing when there is none.
void ClearMoveRecord();

}  // namespace player::organiser
