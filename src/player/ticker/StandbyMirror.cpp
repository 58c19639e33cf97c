#include "player/ticker/StandbyMirror.h"

namespace player::ticker {

void MirrorStart(frmPlayer&, const QString&) {}
void MirrorStep(frmPlayer&) {}
void MirrorIdle(frmPlayer&) {}
void MirrorColour(frmPlayer&, long) {}
void MirrorAlignment(frmPlayer&, int) {}

}  // namespace player::ticker
