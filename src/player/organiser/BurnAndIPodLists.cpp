#include "player/organiser/BurnAndIPodLists.h"

namespace player::organiser {

void CopyFilesForBurning(frmPlayer&) {}
void SaveiPodPlaylist(frmPlayer&, const QString&) {}

}  // namespace player::organiser
