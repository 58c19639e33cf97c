// The song position bars (picSongProgress 0 deck 1, 1 deck 2): pressing the
// left button on a bar moves the deck's playback to that point, in whole
// seconds, and dragging with the button held keeps moving it. A press can
// also move the deck's cue position. While the deck's song is cued on the
// headphones, the headphone stream moves instead of the deck's own.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

// Index 0 deck 1, 1 deck 2; X in the bar's scale. Nothing without a song
// loaded since start-up, while a loop plays, or for another button than the
// left alone. A press or drag outside the bar holds the playback to the
// song's start or end, and never past the end of the stream.
void picSongProgress_MouseDown(frmPlayer& frm, int Index, int Button, int Shift, float X, float Y);
void picSongProgress_MouseMove(frmPlayer& frm, int Index, int Button, int Shift, float X, float Y);

void WireSongPositionSeek(frmPlayer& frm);

}  // namespace player::mixer
