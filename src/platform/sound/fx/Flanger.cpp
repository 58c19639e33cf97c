#include "platform/sound/fx/Flanger.h"

namespace sound::fx {

FlangerParameters FlangerParameters::Clamped() const { return *this; }

Flanger::Flanger() {}
void Flanger::SetParameters(const FlangerParameters&) {}
FlangerParameters Flanger::Parameters() const { return {}; }
void Flanger::Clear() {}
void Flanger::Process(float*, int) {}

}  // namespace sound::fx
