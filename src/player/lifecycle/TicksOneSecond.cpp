// The one-second tick (TimerOneSecond): the window's housekeeping that needs
// a clock but not display speed. Intervals are measured on the monotonic
// clock; wall time only for the day's 08:00 renewal of the session dates.
#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/Messages.h"
#include "frame/SettingsFiles.h"
#include "frame/startup/StartupVariables.h"
#include "platform/Clock.h"
#include "player/autodj/AutoDJNext.h"
#include "player/displays/Indicators.h"
#include "player/library/WatchFolderCheck.h"
#include "player/mixer/BpmTapCheck.h"
#include "player/stats/PlayTracking.h"
#include "player/ticker/TickerDisplay.h"
#include "player/keys/CommandMode.h"
#include "player/lifecycle/QuestionCountdown.h"
#include "player/window/TickGuard.h"
#include "player/window/frmPlayer.h"

namespace player {

namespace {

// At 08:00 a player that ran through the night moves its logs and its
// play-log folder to the new day.
void RenewSessionDates(frmPlayer& frm) {
  const QDateTime now = platform::clock().Now();
  if (now.time().hour() == 8 && !frm.bSessionDatesUpdated) {
    modErrorHandling::sSessionStamp = modErrorHandling::MakeSessionStamp(now.date());
    modErrorHandling::sSessionDate = modErrorHandling::MakeSessionStamp(now.date());
    frm.bSessionDatesUpdated = true;
  } else {
    frm.bSessionDatesUpdated = false;
  }
}

void RemindLogErrorsOff(frmPlayer& frm) {
  const double now = platform::clock().Monotonic();
  if (now - frm.sngLogErrorsRemindTime > 60 && !modErrorHandling::bErrorTrapping) {
    frame::AddNewMessage(QStringLiteral("Log Errors is off!"), QStringLiteral("Simple"), true, false,
                         QStringLiteral("Crit"), 1, 5, true);
    frm.sngLogErrorsRemindTime = now;
  }
}

void RefillAutoDJ(frmPlayer& frm) {
  using namespace modVariables;
  if (platform::clock().Monotonic() - sngAutoDJNextTime > 2.0 && bAutoDJNextPending) {
    // Cleared first: the next song's top-up lets window events run, and a
    // tick then must not take the same request up again.
    bAutoDJNextPending = false;
    // A hand-over made while Auto-DJ was then switched off is dropped.
    if (bAutoDJ) autodj::GetNewSongForAutoDJ(frm);
  }
}

// The library manager's status line; "..." (or no key) leaves it as it is.
void ShowCompanionStatus(frmPlayer& frm) {
  const QString display = modINIMod::ReadINI(QStringLiteral("STATUS"), QStringLiteral("DISPLAY"), QStringLiteral("..."),
                                             frame::RefreshStatusFile());
  if (display != QStringLiteral("...")) frm.lblPlaylistInfo()(17).setCaption(display);
}

void CountWatchFolders(frmPlayer& frm) {
  if (frm.iWatchCounter < frm.iWatchCounterMax) {
    ++frm.iWatchCounter;
  } else {
    frm.iWatchCounter = 0;
    library::CheckWatchFolders(frm);
  }
}

}  // namespace

void frmPlayer::TimerOneSecond_Timer() {
  if (bStartup) return;
  static constexpr const char* kProc = "TimerOneSecond_Timer";
  using ticks::step;
  step(kProc, "Uptime", [&] { displays::ShowUptime(*this); });
  step(kProc, "SessionDates", [&] { RenewSessionDates(*this); });
  step(kProc, "LogErrorsReminder", [&] { RemindLogErrorsOff(*this); });
  step(kProc, "HeadphoneBlink", [&] { displays::BlinkHeadphoneButtons(*this); });
  step(kProc, "AutoDJRefill", [&] { RefillAutoDJ(*this); });
  step(kProc, "YesNoCountdown", [&] { countdowns::YesNoCountdown(*this); });
  bool ended = false;
  step(kProc, "TappedBPM", [&] { ended = mixer::CheckTappedBPM(*this); });
  if (ended) return;
  step(kProc, "CompanionStatus", [&] { ShowCompanionStatus(*this); });
  step(kProc, "TickerColor", [&] { ticker::TickerColourStep(*this); });
  step(kProc, "WatchFolders", [&] { CountWatchFolders(*this); });
  step(kProc, "PlayTracking1", [&] { stats::CheckPlayer1Time(*this, 1); });
  step(kProc, "PlayTracking2", [&] { stats::CheckPlayer2Time(*this, 2); });
  step(kProc, "TickerIdle", [&] { ticker::TickerIdleStep(*this); });
  step(kProc, "CommandModeCountdown", [&] { countdowns::CommandModeCountdown(*this); });
}

}  // namespace player
