// The jog wheel's pictures with the deck's Cue or Play button drawn held
// down, and back. The least form until the jog wheel's pictures come: the
// wheel keeps the picture it shows.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

// Deck `iPlayer` (1, 2); `bCue` the Cue button, else the Play button.
void ChangeJogPictureDown(frmPlayer& frm, int iPlayer, bool bCue);
void ChangeJogPictureUp(frmPlayer& frm, int iPlayer, bool bCue);

}  // namespace player::mixer
