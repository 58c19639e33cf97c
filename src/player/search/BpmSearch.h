// The BPM search of one slot: the songs of the Watch Folder list and the
// Library whose BPM, rounded to a whole number (halves away from zero),
// lies within two of `bpm` (61 to 219, as the slot's search hands it
// over). Hits are copied as the text search copies them (a Watch Folder
// hit red when played, else blue; a Library hit red when played, green when
// new, else the list's colour), completed from the song file when they have
// no artist, and sorted by BPM, highest first, the first selected. Without
// hits the box comes back with "No Songs Found!".
#pragma once
#include <QtGlobal>

namespace player {
class frmPlayer;
}

namespace player::search {

void SearchSongsForBPM(frmPlayer& frm, qint16 bpm, int Index);

}  // namespace player::search
