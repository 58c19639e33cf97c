// The move-songs panel of the file organiser: filling its list from the
// Watch Folder list, and moving the songs of that list.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::organiser {

// Fills the move list from the Watch Folder list and shows the panel.
void ManagePlaylists(frmPlayer& frm);
// Moves the songs of the move list (the Yes to "This will start moving files?").
void StartMovingFiles(frmPlayer& frm);

}  // namespace player::organiser
