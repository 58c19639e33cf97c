// The decks' own controls switched back on after an effect panel stood in
// their place. The least form until the FX menu comes: the panels are not
// shown yet, so switching on only clears the deck's controls-off state and
// shows the deck's resting jog picture.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

void TurnOnPlayer1Controls(frmPlayer& frm);
void TurnOnPlayer2Controls(frmPlayer& frm);

}  // namespace player::mixer
