// One song list scanned for a text search's term: every row whose text
// (BPM, Title, Artist, Time, Genre and Filename joined by single spaces)
// holds the term, in any letter case, is copied to the end of search list
// `Index`, numbered on from the rows already there, coloured by the song's
// state and completed from the song file when it has no artist:
//   Watch Folder list: red when played, blue otherwise;
//   Library:           red when played, green when new, else the list's colour;
//   iPod list:         red when played, yellow otherwise.
#pragma once
#include <QString>

#include "player/search/ResultRows.h"

namespace player {
class frmPlayer;
}

namespace player::search {

void ScanListForTerm(frmPlayer& frm, int Index, const QString& sTerm, controls::ListView& lvwSource,
                     SongReaders& readers);

}  // namespace player::search
