#include "player/mixer/FxMenuCommands.h"

namespace player::mixer {

void AutoFadeRow(frmPlayer&, int) {}
void CrossfadeRow(frmPlayer&, int) {}
void PitchReturnRow(frmPlayer&, int) {}
void AutoDJSettingsRow(frmPlayer&) {}
void AutoDJSwitchRow(frmPlayer&) {}
void AutoDJSettingsOk(frmPlayer&) {}

}  // namespace player::mixer
