#include "player/mixer/MixerTickSteps.h"

namespace player::mixer {


}  // namespace player::mixer
