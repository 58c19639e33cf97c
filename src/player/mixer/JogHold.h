// The hold of a deck at its cue preset or held-wheel search position (the
// fast tick): once the stream has played 10 ms past the position it goes
// back there, so the DJ hears those 10 ms over and over until the preset
// ends. The hold never pauses, plays or clears a preset.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

// Sends a deck with a cue or jog preset back to the preset position.
void HoldCueAndJog(frmPlayer& frm);

}  // namespace player::mixer
