// The one-second tick's look at the watch-folder scanner, every third
// second: takes a new watch list over into the Watch Folder list through
// key STATUS of section WATCHFLDR in the profile's refresh.ini.
//
//   "2MANY"  the scanner stopped at its song limit: the DJ is told, "NEW" written
//   "NEW"    (or no entry at all) a new list waits: taken over, "RUN" written
//   other    nothing ("RUN", "PAUSE", "THISIS2MANY", "OFF")
#pragma once

namespace player {
class frmPlayer;
}

namespace player::library {

void CheckWatchFolders(frmPlayer& frm);

}  // namespace player::library
