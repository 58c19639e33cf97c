#include "player/lifecycle/EndSignal.h"

#include <QPointer>
#include <utility>

#include "frame/ErrorReporter.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/ProgramState.h"
#include "player/organiser/MoveState.h"
#include "player/ticker/ShutDownWait.h"
#include "player/ticker/YesNoQuestions.h"
#include "player/window/frmPlayer.h"

namespace player {
namespace {

// Set while a power-down for an end signal runs. Its pumps deliver signals
// that arrive meanwhile (the desktop sends SIGHUP after SIGTERM, or asks
// again): those must not start a second power-down inside the first.
bool powerDownRunning = false;
// An end signal came while the window's load ran.
bool endAfterLoad = false;

const bool registered = platform::OnResetProgramState([] { endAfterLoad = false; });

}  // namespace

void OnEndSignal(frmPlayer& frm) {
  // Powered down and waiting for the PC's shut-down: the signal is most
  // likely the computer going down. Ignored, it would hold the shut-down
  // up until the program is killed.
  if (ticker::WaitingForTheEnd()) platform::dialogs().EndProgram(0);
  if (frm.bMovingFiles) organiser::MoveStateOf(frm).bInterruptMovingFiles = true;
  platform::AfterProcedureInHand([window = QPointer<frmPlayer>(&frm)] {
    if (window && !PowerDownOnEndSignal(*window)) endAfterLoad = true;
  });
}

void PowerDownPutOffByTheLoad(frmPlayer& frm) {
  if (std::exchange(endAfterLoad, false)) PowerDownOnEndSignal(frm);
}

bool PowerDownOnEndSignal(frmPlayer& frm) {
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
