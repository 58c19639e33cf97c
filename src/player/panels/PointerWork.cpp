#include "player/panels/PointerWork.h"

#include "player/songinfo/CuePreListen.h"
#include "player/songinfo/LoopEditor.h"

namespace player::panels {

// A press or a drag of the left button alone seeks to the pointer's place;
// any other button, or two held together, does nothing.
void TimeStripMouse(frmPlayer& frm, int Index, int Button, float X) {
  if (Button != 1) return;
  if (Index == 61) songinfo::TempCuePointAdjTime(frm, X);
  else if (Index == 80) songinfo::TempSongInfoAdjTime(frm, X);
}

}  // namespace player::panels
