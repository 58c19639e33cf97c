#include "player/ticker/DeckMessages.h"

namespace player::ticker {

void EndScrollingDeckMessage(frmPlayer&, const QString&) {}

}  // namespace player::ticker
