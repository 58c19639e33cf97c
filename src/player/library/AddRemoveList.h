// Applying the library manager's add-remove list to the Library: an ADD
// record appends the song's row, a REMOVE record drops the first row of its
// path; then the file is deleted, so each list is applied once.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::library {

// Called by the refresh wait on "SELECT". A missing list does nothing.
void PerformRefreshSongsOperations(frmPlayer& frm);

}  // namespace player::library
