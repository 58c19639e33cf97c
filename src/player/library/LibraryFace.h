// What the library refresh shows: the refresh indicator lblPlaylistInfo(17),
// lying on the More menu's Refresh Songs button (picPLMenu 106) and hidden
// until a refresh runs, and the Library page's "Please Wait... Loading List"
// (lblPitch(2)) behind the Library list, seen while the list is hidden.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::library {

// Makes both labels; the panel buttons must be in place.
void BuildLibraryFace(frmPlayer& frm);

// The indicator on (the button's picture removed, the label shown over its
// dark face) or off (the label hidden, the button's picture back).
void ShowRefreshIndicator(frmPlayer& frm, bool on);

}  // namespace player::library
