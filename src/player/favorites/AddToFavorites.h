// Adding a song to a favourites section (the Send To menu's sections). It
// comes with the favourites; until then it does nothing.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::favorites {

void AddToFavorites(frmPlayer& frm, const QString& sSection, const QString& sFile);

}  // namespace player::favorites
