// The countdown measures on the monotonic clock, so a Yes given just before
// midnight still shuts down.
#include "player/ticker/ShutDownWait.h"

#include <QEvent>
#include <QEventLoop>

#include "frame/ErrorReporter.h"
#include "frame/shutdown/modReboot.h"
#include "frame/startup/frmLoading.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Timer.h"
#include "player/window/PlayerVariables.h"
#include "player/window/TickGuard.h"
#include "player/window/VbNumbers.h"
#include "player/window/frmPlayer.h"

namespace player::ticker {
namespace {

bool waiting = false;

// The desktop's close of the loading window during the wait is its Cancel:
// the program ends, and the PC is not shut down. Hidden, the window would
// leave a black screen while the power-off is still asked for, and a
// refused power-off would put its word and its Cancel out of sight.
class CloseIsCancel : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Close) return false;
    frame::frmLoading::Instance().cmdCancelShutdown_Click();
    return true;
  }
};

void ShutDownCountdown() {
  if (!modVariables::bShutdownPending) return;
  frame::frmLoading& loading = frame::frmLoading::Instance();
  const double elapsed = platform::clock().Monotonic() - modVariables::sngShutdownTime;
  if (elapsed > 5.0) {
    loading.lblLoadStatus->setCaption(QStringLiteral("Your PC is now shutting down..."));
    loading.cmdCancelShutdown->hide();
    platform::DoEvents();
    modVariables::bShutdownPending = false;
    if (!modReboot::ShutDownWindows()) {
      // Without this the loading window would wait for good on a shut-down
      // that never comes, with no button left to end the program.
      modErrorHandling::LogEvent(QStringLiteral("The computer refused to shut down"));
      loading.lblLoadStatus->setCaption(QStringLiteral("Your PC could not be shut down."));
      loading.cmdCancelShutdown->setEnabled(true);
      loading.cmdCancelShutdown->show();
    }
    return;
  }
  const long left = static_cast<long>(RoundEven(5.0 - elapsed));
  loading.lblLoadStatus->setCaption(QStringLiteral("Shutting Down your PC in %1 seconds...").arg(left));
  platform::DoEvents();
}

}  // namespace

void WaitForTheEnd(frmPlayer& frm) {
  // A second of the wait's own: the power-down stopped the window's timers,
  // and the one-second tick may be the very procedure whose pump took the
  // Yes, a tick that never runs again.
  platform::Timer second(&frm);
  second.setObjectName(QStringLiteral("TimerShutDown"));
  second.setHandler([] { ticks::step("WaitForTheEnd", "ShutDownCountdown", [] { ShutDownCountdown(); }); });
  second.setInterval(1000);
  CloseIsCancel closeIsCancel;
  frame::frmLoading::Instance().installEventFilter(&closeIsCancel);
  QEventLoop wait;
  struct Waiting {
    Waiting() { waiting = true; }
    ~Waiting() { waiting = false; }
  } inTheWait;
  // An end signal put off while the power-down ran ends the program now:
  // the power-down's steps are done, and the wait never returns to the
  // procedure that started it.
  platform::RunActsPutOff();
  wait.exec();
  // Only the application's own end (the desktop's session closing) leaves
  // the loop: the program ends with it.
  platform::dialogs().EndProgram(0);
}

bool WaitingForTheEnd() { return waiting; }

}  // namespace player::ticker
