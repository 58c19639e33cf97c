// Merging the scanner's hand-over list lvwWatchFLDRTemp into the Watch
// Folder list without loading it anew: every song the Watch Folder list does
// not know yet goes to its top in yellow. The watch-folder check rebuilds
// the list whole instead; this is the merging form of the same hand-over.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::library {

// The rows of lvwWatchFLDRTemp whose path the Watch Folder list does not
// hold are inserted at its top (so in reverse order), yellow; then the list
// is renumbered. Songs gone from the folders stay.
void CompareNewWatchToOld(frmPlayer& frm);

}  // namespace player::library
