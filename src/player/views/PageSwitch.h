// Moving between the eleven list pages (0 Search, 1 Library, 2 Most Played,
// 3 DJ Playlist, 4 Auto-DJ, 5 Requests, 6 Watch, 7 Notepad, 8 Favorites,
// 9 New Songs, 10 iPod) and bringing what depends on the shown list along:
// the selector's picture, the title, the search box, the count line, the
// info panel, the focus and the scroll bar.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::views {

// One step left (0 wraps to 10) or right (10 wraps to 0) from iViewPLIndex,
// with everything that follows the shown list. After the window's load the
// only way the shown page changes.
void ChangePlaylistsByArrows(frmPlayer& frm, bool bLeft);

// Shows page `page` alone, with its title picture and its first list, and
// records it as iViewPLIndex.
void ShowPage(frmPlayer& frm, int page);

}  // namespace player::views
