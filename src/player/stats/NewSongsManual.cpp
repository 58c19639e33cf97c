#include "player/stats/NewSongsManual.h"

namespace player::stats {

void AddToNewSongsManual(frmPlayer&, const QString&) {}

}  // namespace player::stats
