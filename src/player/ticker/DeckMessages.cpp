#include "player/ticker/DeckMessages.h"

namespace player::ticker {

void LoadPlayerMessage(frmPlayer&, int, const QString&) {}

}  // namespace player::ticker
