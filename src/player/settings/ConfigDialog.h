// Opening the settings window from the main window's Config Options button.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::settings {

class frmConfig;

// Makes the settings window, loads it and shows it modally over the main
// window; returns once it has closed.
void ShowConfigModal(frmPlayer& frm);

// The settings window now open (for tests that reach its controls while it
// is shown), or nullptr.
frmConfig* OpenConfigWindow();

}  // namespace player::settings
