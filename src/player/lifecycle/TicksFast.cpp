// The fast tick (TimerSpectrum, 1 ms, run at the 16 ms the timers allow):
// song ends and hand-overs, the loop check between the steps, the cue and
// jog holds, the level meters, the deferred panel actions and the layout it
// re-asserts. It lets pending events run where the meters are drawn; the
// start-up flag is read again after those, since a load may have begun.
#include "platform/Events.h"
#include "player/autodj/AutoDJNext.h"
#include "player/decks/DeckTickSteps.h"
#include "player/decks/Decks.h"
#include "player/displays/DelayedActions.h"
#include "player/displays/ListChrome.h"
#include "player/displays/Meters.h"
#include "player/mixer/JogHold.h"
#include "player/panels/Dispatcher.h"
#include "player/views/ViewTickSteps.h"
#include "player/window/TickGuard.h"
#include "player/window/frmPlayer.h"

namespace player {

void frmPlayer::TimerSpectrum_Timer() {
  if (bStartup) return;
  static constexpr const char* kProc = "TimerSpectrum_Timer";
  using ticks::step;
  auto checkLoops = [&] { step(kProc, "CheckLoops", [&] { decks::CheckLoops(*this); }); };
  step(kProc, "KeyStatus", [&] { displays::ShowKeyStatus(*this); });
  checkLoops();
  step(kProc, "PitchResetKeys", [&] { displays::PitchResetByKeyPairs(*this); });
  checkLoops();
  step(kProc, "HideCommand1", [&] { displays::HideCommand1(*this); });
  step(kProc, "SearchFocus", [&] { displays::OpenSearchBoxAfterLoad(*this); });
  step(kProc, "DelayedCloses", [&] { panels::RunDelayedCloses(*this); });
  step(kProc, "DropRelease", [&] { decks::ReleasePendingButton(*this); });
  checkLoops();
  step(kProc, "MeterResets", [&] { displays::ResetPausedMeters(*this); });
  checkLoops();
  step(kProc, "HoldCueAndJog", [&] { mixer::HoldCueAndJog(*this); });
  step(kProc, "SetPlaylistFocus", [&] { views::SetPlaylistFocus(*this); });
  checkLoops();
  step(kProc, "DoEvents", [] { platform::DoEvents(); });
  step(kProc, "TickerLayout", [&] { displays::LayoutTicker(*this); });
  step(kProc, "AutoDJHandOver", [&] {
    if (modVariables::bAutoDJ) decks::AutoDJHandOver(*this);
  });
  checkLoops();
  step(kProc, "EndOfSong1", [&] { decks::CheckEndOfSong(*this, 1); });
  step(kProc, "EndOfSong2", [&] { decks::CheckEndOfSong(*this, 2); });
  checkLoops();
  step(kProc, "Meter1", [&] { displays::DeckMeter(*this, 1); });
  step(kProc, "DoEvents", [] { platform::DoEvents(); });
  step(kProc, "Meter2", [&] { displays::DeckMeter(*this, 2); });
  step(kProc, "DoEvents", [] { platform::DoEvents(); });
  if (!bStartup) step(kProc, "HideListScrollBars", [&] { displays::HideListScrollBars(*this); });
  if (!bStartup) step(kProc, "AimWheel", [&] { displays::AimWheel(*this); });
}

}  // namespace player
