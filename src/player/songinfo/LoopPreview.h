// The loop page's pre-listen on the headphones: the edited loop played over
// and over, the song started again at its end, and skip audition, which
// repeats a short window next to the mark so that the DJ can place a new
// start or stop by ear. The decks' loop check runs the periodic part on
// every fast tick while the pre-listen runs.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::songinfo {

// Starts the pre-listen, or resumes it where the headphones stand.
void StartPlayingForSongInfoLoop(frmPlayer& frm);
// The Stop button: ends a sounding pre-listen and loads the selected loop
// again. A pre-listen paused since a loop's stop was taken is left waiting
// for Start.
void StopPlayingForSongInfoLoop(frmPlayer& frm);
// Ends the pre-listen whatever its state, as the page closes: a pre-listen
// left running behind a closed page would hold the decks' meters and deck
// 2's time still.
void EndLoopPreListen(frmPlayer& frm);
void StartStopSkippingLoop(frmPlayer& frm);
// Lengthens (+1) or shortens (-1) the skip window by 100 ms, without a
// bound; only while the pre-listen runs. Play and Stop set it back.
void ChangeLoopSkipWindow(frmPlayer& frm, int direction);
// Loop-back 90 ms before the stop, the song started again at its end, the
// mark following the headphones, and the skip window repeated.
void CheckForSongInfoLoopSkipping(frmPlayer& frm);

}  // namespace player::songinfo
