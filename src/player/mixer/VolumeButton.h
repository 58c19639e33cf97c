// The master-volume button (93) opens the volume panel on its Master tab,
// or closes it when it is open.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::mixer {

void MasterVolumeButton(frmPlayer& frm);

}  // namespace player::mixer
