#include "player/songinfo/LoopPreview.h"

namespace player::songinfo {

void CheckForSongInfoLoopSkipping(frmPlayer&) {}

}  // namespace player::songinfo
