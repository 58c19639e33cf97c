// The search of one slot, run by Enter in its box, on the box's text as
// typed:
// - a bare file extension (".mp3", ".wav", ".ogg", ".wma", any case) is
//   refused on the ticker and nothing else happens;
// - a number that rounds (halves away from zero) to 61 to 219 is a BPM
//   search (SearchSongsForBPM);
// - a text of two characters or more is looked for, less one leading "=",
//   in the Watch Folder list, the Library and the iPod list, in that order
//   (ScanListForTerm); with hits the label shows the search in blue above
//   them, without the box comes back with "No Songs Found!";
// - a shorter text finds nothing and gives the box back.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::search {

void SearchSongs(frmPlayer& frm, int Index);

}  // namespace player::search
