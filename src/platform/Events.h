// Letting pending window events run inside a long procedure. Pump only where
// the procedure documents it; set the procedure's busy flag before the first
// pump so that a re-entered call returns at once.
#pragma once

namespace platform {

void DoEvents();

}  // namespace platform
