#include "player/lifecycle/EndSignal.h"

#include "frame/ErrorReporter.h"
#include "platform/Dialogs.h"
#include "player/ticker/ShutDownWait.h"
#include "player/ticker/YesNoQuestions.h"
#include "player/window/frmPlayer.h"

namespace player {
namespace {

// Set while a power-down for an end signal runs. Its pumps deliver signals
// that arrive meanwhile (the desktop sends SIGHUP after SIGTERM, or asks
// again): those must not start a second power-down inside the first.
bool powerDownRunning = false;

}  // namespace

bool PowerDownOnEndSignal(frmPlayer& frm) {
  // Powered down and waiting for the PC's shut-down: the signal is most
  // likely the computer going down. Ignored, it would hold the shut-down
  // up until the program is killed.
  if (ticker::WaitingForTheEnd()) platform::dialogs().EndProgram(0);
  if (frm.bPoweredDown || powerDownRunning) return true;
  if (frm.bStartup) return false;
  powerDownRunning = true;
  struct Done {
    ~Done() { powerDownRunning = false; }
  } done;
  const modFunctions::LogReportsOnly nobodyToAsk;
  ticker::PowerDownAndEnd(frm);
}

}  // namespace player
