// The command dispatcher of the playlist panel: a click on picPLMenu(Index),
// or a press from code (a plain call with the Index), notes what the DJ has
// selected, writes "PL Code:" and the Index to the event log and runs the
// command of that Index. An Index without a command does nothing.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::panels {

// What every press computes before its command runs.
struct PressContext {
  QString SelectedFile;  // the visible list's selected row's Filename; "" for none
  bool LeaveList = false;  // the visible list gives up rows loaded into a deck
};

void picPLMenu_Click(frmPlayer& frm, int Index);
// Opens the list selector picPLMenu(148) over the lists, or closes it.
void picPlaylistTitle_Click(frmPlayer& frm);

// While the New Songs page shows its review panel, buttons 1, 2, 4, 5 and 8
// do nothing.
bool ReviewGuard(frmPlayer& frm);

// Opens the first-level pop-up `panel` beside the button column with the
// connector picPLMenu(10) level with the button `button`, after closing
// every other pop-up; closes it when it is open.
void ToggleFirstLevel(frmPlayer& frm, int panel, int button, double left, double top, double width, double height);

// Opens the More menu's sub-panel `panel` beside it (the others closed) with
// the connector picPLMenu(21) at `connectorTop`; closes both when it is
// open. True when it opened the panel.
bool ToggleMoreMenuPanel(frmPlayer& frm, int panel, double connectorTop);

// The delayed closes: Track Plays closes the More menu 0.2 s after its
// press, a list chosen in the list selector closes the selector 0.1 s after.
// The fast timer's tick calls this; intervals are on the monotonic clock.
void ArmCloseTrackPlays(frmPlayer& frm);
void ArmCloseSelectPlaylist(frmPlayer& frm);
void RunDelayedCloses(frmPlayer& frm);

}  // namespace player::panels
