// The Auto-DJ's options as the main window's load and power-down keep them:
// the fade times, the source list, the play statistics box and the option
// combos of the Auto-DJ, cue and loop panels. The Auto-DJ itself comes with
// its own issue and reads these.
#pragma once

namespace controls {
class ListView;
}
namespace player {
class frmPlayer;
}

namespace modVariables {

extern int iFadeTime;   // seconds; the cross-fade starts this long before the end
extern int iFadePlay;   // seconds; the other deck starts this long before the end (< iFadeTime)
extern controls::ListView* lvwAutoDJSource;  // the list the Auto-DJ takes its songs from
extern bool bAutoDJLogStats;  // plays under Auto-DJ are counted
extern int iCrossSpeed;       // crossfade speed: 0 slow, 1 med, 2 fast; -1 none chosen
extern bool bAutoDJAllowed;   // the Auto-DJ may start
extern int iAutoDJSelectType; // order for a source that cannot be changed: 0 randomly, its only value
extern int iAutoDJSelectFrom; // order chosen for the source: 0 randomly, 1 from the top

}  // namespace modVariables

namespace player::autodj {

// Wires the Click handling of chkAutoLogStats and the cboSongInfo combos.
void WireOptions(frmPlayer& frm);

// The statistics box changed: unless already busy, queues its ticker
// message and sets bAutoDJLogStats to the box's state.
void chkAutoLogStats_Click(frmPlayer& frm);

// A choice in one of the nine boxes: the cue list (0) and the loop list (2)
// edit the chosen cue or loop, the day box (5) lists that day's plays;
// previews of cues and loops (1, 3) do not take a deck that is playing; the
// order (6) takes "From the top" only from a list that may be changed. Every
// choice ends with the focus on deck 1's jog wheel.
void cboSongInfo_Click(frmPlayer& frm, int Index);

}  // namespace player::autodj
