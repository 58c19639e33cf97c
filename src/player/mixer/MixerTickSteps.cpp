#include "player/mixer/MixerTickSteps.h"

namespace player::mixer {

void AutoBrakeStep(frmPlayer&, int) {}
bool CheckTappedBPM(frmPlayer&) { return false; }

}  // namespace player::mixer
