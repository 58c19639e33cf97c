#include "player/ticker/RandomHelp.h"

namespace player::ticker {

void LoadRandomMessageList(frmPlayer&) {}
void GenerateRandomMessage(frmPlayer&) {}

}  // namespace player::ticker
