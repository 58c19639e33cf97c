// Adding a song to the New Songs list by hand (the Send To menu). It comes
// with the New Songs statistics; until then it does nothing.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::stats {

void AddToNewSongsManual(frmPlayer& frm, const QString& sFile);

}  // namespace player::stats
