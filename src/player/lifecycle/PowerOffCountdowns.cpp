// The two countdowns of the question box's answers: the PC shut-down after
// the power-down, and the box that closes by itself. Both measure on the
// monotonic clock, so a Yes given just before midnight still shuts down.
#include <cmath>

#include "frame/ErrorReporter.h"
#include "frame/shutdown/modReboot.h"
#include "frame/startup/frmLoading.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/VbError.h"
#include "player/ticker/YesNoQuestions.h"
#include "player/lifecycle/PowerOffCountdowns.h"
#include "player/window/PlayerVariables.h"
#include "player/window/VbNumbers.h"
#include "player/window/frmPlayer.h"

namespace player::countdowns {

void ShutDownCountdown(frmPlayer&) {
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

void YesNoCountdown(frmPlayer& frm) {
  if (!frm.picPLMenu()(101).Visible()) return;
  controls::Label& countdown = frm.lblPlaylistInfo()(13);
  const QString caption = countdown.Caption();
  const QChar last = caption.isEmpty() ? QChar() : caption.back();
  if (!last.isDigit() || last.unicode() > 0x7f)
    throw platform::VbError(platform::vbErrTypeMismatch, QStringLiteral("Type mismatch"));
  const int n = last.unicode() - '0';
  if (n == 1) {
    ticker::ResetMessageYesNo(frm);
    return;
  }
  const QString word = caption.left(2) == u"No" ? QStringLiteral("No in ") : QStringLiteral("Ok in ");
  countdown.setCaption(word + QString::number(n - 1));
}

}  // namespace player::countdowns
