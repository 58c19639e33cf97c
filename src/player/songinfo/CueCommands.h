// The cue page's commands on the selected cue: Set takes the headphones'
// position as the cue, Remove clears it (and the default cue with it), Load
// puts the page's song on a deck paused at the stored cue.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::songinfo {

// Nothing while the headphones no longer hold the page's song (closed, or
// given to a deck's song): their position would be another song's.
void SetCuePoint(frmPlayer& frm);
void RemoveCuePoint(frmPlayer& frm, const QString& sID, int iCueNum);
// iPlayer 1 or 2. A deck the headphones follow gets its song back first.
void LoadSelectedCue(frmPlayer& frm, int iPlayer);

}  // namespace player::songinfo
