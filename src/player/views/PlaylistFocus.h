// The focus poll of the fast tick: the song list on show keeps the
// keyboard focus, and the count line and the info panel follow its
// selection within one tick. It stands aside while a text field (or the
// play-history or saved-playlists list) has the focus and while a search
// runs; on the notes page it returns the info panel to its prompt instead.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::views {

void SetPlaylistFocus(frmPlayer& frm);

}  // namespace player::views
