// The two views of a deck's face: the transport view (Cue and Play/Pause,
// position bar, times, BPM, title) and the effect view, an empty face in
// whose centre the deck's effect panel stands. Switching changes only what
// is shown and the deck's effect-view flag (DeckState::bControlsOff); it
// never touches the sound.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

// To the effect view: the transport controls and displays hidden, the
// empty face shown, the deck's Player Controls menu closed. A second call
// repeats the same settings.
void TurnOffPlayer1Controls(frmPlayer& frm);
void TurnOffPlayer2Controls(frmPlayer& frm);
// Back to the transport view: nothing more than the event line when the
// position bar already shows; else the controls and displays come back, the
// effect panel and the Player Controls menu close (deck 2 also its
// brake-type menu) and the resting face shows.
void TurnOnPlayer1Controls(frmPlayer& frm);
void TurnOnPlayer2Controls(frmPlayer& frm);

}  // namespace player::mixer
