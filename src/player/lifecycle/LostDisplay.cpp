#include "player/lifecycle/LostDisplay.h"

#include "frame/ErrorReporter.h"
#include "frame/Trap.h"
#include "platform/Dialogs.h"
#include "player/window/frmPlayer.h"

namespace player {

void PowerDownOnLostDisplay(frmPlayer* frm) {
  if (frm && frm->bPoweredDown) return;
  if (frm && !frm->bStartup) {
    // Nobody can answer a question without a display: errors go to the
    // error log.
    const modFunctions::LogReportsOnly nobodyToAsk;
    frm->PowerDownVelmora();
    frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("PowerDownVelmora")};
    t.step([] { modErrorHandling::WriteErrorLog(); });
  }
  platform::dialogs().EndProgram(1);
}

}  // namespace player
