// The one click handler of the label array lblSongInfo, whose labels lie
// as hot spots over buttons and displays: the loop page's nudges (2, 3 the
// stop, 4, 5 the start), the cue page's nudges (17, 18), the jog wheels'
// corners that open and close their deck's FX menu (6-11 deck 1, 12-16
// deck 2) and the move-songs panel's help spots (19, 22). Labels 0 and 1
// are the loop displays' points and do nothing.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::songinfo {

// A nudge moves the stored time by 10 ms at once: the per-song INI first,
// then the edited value, the list row, the digits and the headphones follow.
void lblSongInfo_Click(frmPlayer& frm, int Index);

}  // namespace player::songinfo
