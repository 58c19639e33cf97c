#include "player/songinfo/TagEditorLoad.h"

namespace player::songinfo {

void LoadNewMP3Info(frmPlayer&, const QString&) {}

}  // namespace player::songinfo
