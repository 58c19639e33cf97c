#include "player/favorites/AddToFavorites.h"

namespace player::favorites {

void AddToFavorites(frmPlayer&, const QString&, const QString&) {}

}  // namespace player::favorites
