// The window's own focus tells the keyboard hook that keys go to it.
#include "frame/Trap.h"
#include "player/window/PlayerVariables.h"
#include "player/window/frmPlayer.h"

namespace player {

void frmPlayer::Form_GotFocus() {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("Form_GotFocus")};
  t.step([] { modVariables::bTextFocus = true; });
}

void frmPlayer::Form_LostFocus() {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("Form_LostFocus")};
  t.step([] { modVariables::bTextFocus = false; });
}

}  // namespace player
