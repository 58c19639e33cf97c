// The check boxes chkLogOptions and chkOverwrite. 0-2 are the event-log
// panel's switches, which the event logger reads at each event; 3 (burn
// copy), 4 (iPod list) and "Overwrite?" switch the save box between its
// modes. While any of them has the focus, keys are typed into it and the
// deck hot keys stay off.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::stats {

void chkLogOptions_Click(frmPlayer& frm, int Index);
void chkOverwrite_Click(frmPlayer& frm);
// Connects the boxes' click and focus events to their handlers.
void WireLogOptionBoxes(frmPlayer& frm);

}  // namespace player::stats
