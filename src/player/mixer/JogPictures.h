// A deck's Cue and Play/Pause keys are painted into its jog wheel's
// picture: a key held down shows the same wheel, at the same ring position,
// with that key sunk. Frames of imgJog: 1-4 deck 1 and 5-8 deck 2 at their
// four ring positions; the pressed frame of normal frame n is 2n + 15 (Cue)
// or 2n + 16 (Play/Pause). Any other frame shown (the effect view's empty
// face, another key held) is left alone.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

// iPlayer 1 or 2 (anything else changes nothing); bCue the Cue key, else
// the Play/Pause key.
void ChangeJogPictureDown(frmPlayer& frm, int iPlayer, bool bCue);
void ChangeJogPictureUp(frmPlayer& frm, int iPlayer, bool bCue);

// Registers the 32 frames of imgJog.
void RegisterJogPictures();

}  // namespace player::mixer
