#include "player/mixer/MixerTickSteps.h"

namespace player::mixer {

bool CheckTappedBPM(frmPlayer&) { return false; }

}  // namespace player::mixer
