// The one-second tick's look at the scanner: takes over a new Watch Folder
// list when the scanner has written one. Does nothing yet; the companion
// refresh fills it.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::library {

void CheckWatchFolders(frmPlayer& frm);

}  // namespace player::library
