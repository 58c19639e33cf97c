// The stretches of the main window's load, in the order Form_Load runs
// them. They share Form_Load's error trap: once the DJ answers Abort every
// later step of these stretches is skipped, but the load's last steps (the
// loading window closed, the start-up flag cleared, the event list, the
// window shown) always run.
#pragma once
#include <QString>

#include "frame/Trap.h"

namespace player {
class frmPlayer;
}

namespace player::load {

// The loading window's status line, then pending events run.
void Status(const QString& text);
// The loading window's progress strip at `step` of 10, then pending events run.
void Progress(int step);

// Steps 1-15: settings, companions, genre, organiser and message lists
// (Load.cpp).
void SettingsStage(frmPlayer& frm, frame::Trap& t);
// The player settings of steps 5, 7, 8 and 14 (LoadSettings.cpp).
void ReadPlayerOptions(frmPlayer& frm, frame::Trap& t);
void ShowVersionAndProfile(frmPlayer& frm, frame::Trap& t);
void ReadSpectrumFall(frmPlayer& frm, frame::Trap& t);
void ReadAutoDJSettings(frmPlayer& frm, frame::Trap& t);
// Step 16: the controls put into their working state (LoadInterface.cpp).
void InterfaceStage(frmPlayer& frm, frame::Trap& t);
// Step 17: every list, the conversion, the favourites, the first page
// (LoadLists.cpp).
void ListStage(frmPlayer& frm, frame::Trap& t);
// Steps 18-32: the start-up scan, the end of the start-up, the window shown
// (LoadFinal.cpp).
void FinalStage(frmPlayer& frm, frame::Trap& t);

}  // namespace player::load
