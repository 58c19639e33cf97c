#include "player/mixer/MixerTickSteps.h"

namespace player::mixer {

void AutoBrakeStep(frmPlayer&, int) {}
void HeldMoveButtonRepeat(frmPlayer&) {}
void PitchReturnStep(frmPlayer&, int) {}
bool CheckTappedBPM(frmPlayer&) { return false; }

}  // namespace player::mixer
