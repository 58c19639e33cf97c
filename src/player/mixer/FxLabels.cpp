/*
 * Gives lblFXLabel_Click a body that ignores both the form and the row.
 */
#include "player/mixer/FxLabels.h"

namespace player::mixer {

void lblFXLabel_Click(frmPlayer&, int) {}

}  // namespace player::mixer
