/*
 * An end signal returns true when already powered down and false while starting up; otherwise it
 * runs the power-down answer and returns true.
 */
#include "player/window/EndSignal.h"

#include "player/ticker/PowerDownAnswer.h"
#include "player/window/frmPlayer.h"

namespace player {

bool PowerDownOnEndSignal(frmPlayer& frm) {
  if (frm.bPoweredDown) return true;
  if (frm.bStartup) return false;
  ticker::PowerDownAnswer(frm);
  return true;
}

}  // namespace player
