// Small steps of the fast tick: the pitch reset while both pitch keys of a
// deck are held, and four requests carried out once, on the first tick more
// than their delay after the request (monotonic clock, strictly later):
// the search box after the load (0.5 s), the close of the More menu
// (0.2 s), the close of the playlist selector (0.1 s) and the release of a
// drop button's pressed look (0.2 s). A request's flag is cleared even when
// its action fails.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::displays {

void PitchResetByKeyPairs(frmPlayer& frm);
void OpenSearchBoxAfterLoad(frmPlayer& frm);
void CloseMoreMenu(frmPlayer& frm);
void ClosePlaylistSelector(frmPlayer& frm);
void ReleaseDropButton(frmPlayer& frm);

}  // namespace player::displays
