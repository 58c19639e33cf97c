// The playlist panel's buttons on the window: the left button column, the
// menus and sub-windows with their buttons, the buttons along the lists and
// in the mixer strip, each showing its released image, and their mouse
// events and clicks connected to the pointer frame and the dispatcher.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::panels {

void InstallPanels(frmPlayer& frm);

}  // namespace player::panels
