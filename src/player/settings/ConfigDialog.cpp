#include "player/settings/ConfigDialog.h"

namespace player::settings {

void ShowConfigModal(frmPlayer&) {}

}  // namespace player::settings
