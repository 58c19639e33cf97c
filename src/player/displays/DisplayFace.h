// The displays' controls on the window's face besides the decks' own
// (decks/DeckFace.cpp): the editors' digits and preview bars on their
// panels; the level meters' source pictures; the clock under the lists; the
// uptime and companion status lines; the list scroll bar's pictures; the
// key-status label.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::displays {

// Adds the rows of the displays' pictures to the window's image lists.
void RegisterDisplayPictures();
// Makes the controls (called while the window builds its face).
void BuildDisplays(frmPlayer& frm);

}  // namespace player::displays
