#include "player/mixer/MixerTickSteps.h"

namespace player::mixer {

void HeldMoveButtonRepeat(frmPlayer&) {}
void PitchReturnStep(frmPlayer&, int) {}
bool CheckTappedBPM(frmPlayer&) { return false; }

}  // namespace player::mixer
