#include "platform/sound/fx/Echo.h"

namespace sound::fx {

EchoParameters EchoParameters::Clamped() const { return *this; }

Echo::Echo() {}
void Echo::SetParameters(const EchoParameters&) {}
EchoParameters Echo::Parameters() const { return {}; }
void Echo::Clear() {}
void Echo::Process(float*, int) {}

}  // namespace sound::fx
