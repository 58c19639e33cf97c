#include "player/library/LibraryRefresh.h"

namespace player::library {

void RefreshPlaylists(frmPlayer&) {}
bool RefreshingSongs(frmPlayer&) { return false; }

}  // namespace player::library
