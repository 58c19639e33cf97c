/*
 * Both functions ignore their arguments and change nothing.
 */
#include "player/mixer/JogPictures.h"

namespace player::mixer {

void ChangeJogPictureDown(frmPlayer&, int, bool) {}
void ChangeJogPictureUp(frmPlayer&, int, bool) {}

}  // namespace player::mixer
