#include "player/library/WatchFolderCheck.h"

namespace player::library {

void CheckWatchFolders(frmPlayer&) {}

}  // namespace player::library
