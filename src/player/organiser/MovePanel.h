// The move-songs panel picWatchList: the Watch Folder songs not chosen
// (lstvwMoveSongs 0) and the songs to move (lstvwMoveSongs 1), the four
// arrow buttons between them, the destination and the folder pattern, and
// Start (Stop while a move runs) and Close. picMSButtons(6) is the strip
// on which a running move shows its progress.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::organiser {

// Makes the panel's controls (hidden, like the panel) and wires them.
void BuildMovePanel(frmPlayer& frm);
// Shows the destination folder's name whole, on two lines or in a smaller
// face when it needs them.
void ShowDestination(frmPlayer& frm, const QString& name);
// Drops the panel's lists while the window is whole: their focus handlers
// write the window's flags.
void RemoveMovePanel(frmPlayer& frm);

// The click of the button array: 0 one song to the To list, 1 all songs
// there, 2 all songs back, 3 one song back, 4 Start or Stop, 5 Close.
void picMSButtons_Click(frmPlayer& frm, int Index);
// The pressed and the resting look of the buttons, for the left button only.
void picMSButtons_MouseDown(frmPlayer& frm, int Index, int Button);
void picMSButtons_MouseUp(frmPlayer& frm, int Index, int Button);

}  // namespace player::organiser
