#include "player/mixer/BpmTap.h"

namespace player::mixer {

void TapBPMPlayer1(frmPlayer&) {}
void TapBPMPlayer2(frmPlayer&) {}

}  // namespace player::mixer
