// The settings dialog frmConfig, shown modally over the main window. It
// comes with the settings; until then showing it does nothing.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::settings {

void ShowConfigModal(frmPlayer& frm);

}  // namespace player::settings
