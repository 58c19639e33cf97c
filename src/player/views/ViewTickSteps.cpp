/*
 * The four list-view tick steps accept their arguments and return without changing anything.
 */
#include "player/views/ViewTickSteps.h"

namespace player::views {

void ScrollPlaylistInfo(frmPlayer&) {}
void SetPlaylistFocus(frmPlayer&) {}
void lvwSearch_KeyDown(frmPlayer&, int, int, int) {}
void AutoUpdatePlaylistSongInfo(frmPlayer&) {}

}  // namespace player::views
