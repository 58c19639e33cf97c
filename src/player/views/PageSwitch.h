// Showing one list page at a time (0 Search ... 10 iPod), as the load picks
// the first page. The views' issue adds the rest of the navigation.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::views {

// Steps iViewPLIndex one page left (0 wraps to 10) or right (10 to 0), closes
// the pop-up panels and shows that page with its title picture.
void ChangePlaylistsByArrows(frmPlayer& frm, bool bLeft);

// Shows page `page` only: its picPlaylists page, its title picture and its
// lists as the visible ones.
void ShowPage(frmPlayer& frm, int page);

}  // namespace player::views
