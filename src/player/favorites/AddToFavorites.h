// Adding one song to one favourites section and storing that section at
// once: the shown section gets it at its end, any other section at its top
// (it is changed in the hidden work list lvwFavSecSongs(1)). A song the
// section holds already, or no song at all, changes nothing.
#pragma once
#include <QString>

namespace player {
class frmPlayer;
}

namespace player::favorites {

void AddToFavorites(frmPlayer& frm, const QString& sSection, const QString& sFile);

// The song's first row in the section goes, and the section is stored again
// only when a row went. A stored section whose file cannot be read is left
// alone.
void RemoveFromFavorites(frmPlayer& frm, const QString& sSection, const QString& sFile);

}  // namespace player::favorites
