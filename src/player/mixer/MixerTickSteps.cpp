#include "player/mixer/MixerTickSteps.h"

namespace player::mixer {

void AutoBrakeStep(frmPlayer&, int) {}
void HeldMoveButtonRepeat(frmPlayer&) {}
void PitchReturnStep(frmPlayer&, int) {}

}  // namespace player::mixer
