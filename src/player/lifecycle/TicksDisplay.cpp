// The display tick (TimerScrollTitles, 20 ms): everything on the window that
// moves at display speed, as a fixed sequence of steps. Each step decides
// by its own state whether it has work; a failing step is reported once and
// skipped (TickGuard.h), so one bad display never stops the others.
#include "player/displays/SongProgress.h"
#include "player/displays/TimeDigits.h"
#include "player/displays/TitleScroller.h"
#include "player/mixer/BrakeAuto.h"
#include "player/mixer/PitchReturnStep.h"
#include "player/panels/HoldButtons.h"
#include "player/views/ViewTickSteps.h"
#include "player/window/TickGuard.h"
#include "player/window/frmPlayer.h"

namespace player {

void frmPlayer::TimerScrollTitles_Timer() {
  if (bStartup) return;
  static constexpr const char* kProc = "TimerScrollTitles_Timer";
  using ticks::step;
  step(kProc, "AutoBrake1", [&] { mixer::AutoBrakeStep(*this, 1); });
  step(kProc, "AutoBrake2", [&] { mixer::AutoBrakeStep(*this, 2); });
  step(kProc, "HeldMoveButtons", [&] { panels::HeldMoveButtonRepeat(*this); });
  step(kProc, "PitchReturn1", [&] { mixer::PitchReturnStep(*this, 1); });
  step(kProc, "PitchReturn2", [&] { mixer::PitchReturnStep(*this, 2); });
  step(kProc, "PlaylistInfo", [&] { views::ScrollPlaylistInfo(*this); });
  step(kProc, "TimeDigits1", [&] { displays::DeckTimeDigits(*this, 1); });
  step(kProc, "CueEditorDigits", [&] { displays::CueEditorDigits(*this); });
  step(kProc, "LoopEditorDigits", [&] { displays::LoopEditorDigits(*this); });
  step(kProc, "TimeDigits2", [&] { displays::DeckTimeDigits(*this, 2); });
  step(kProc, "Title1", [&] { displays::ScrollDeckTitle(*this, 1); });
  step(kProc, "Title2", [&] { displays::ScrollDeckTitle(*this, 2); });
  step(kProc, "Progress1", [&] { displays::DeckProgress(*this, 1); });
  step(kProc, "CuePreviewProgress", [&] { displays::CuePreviewProgress(*this); });
  step(kProc, "Progress2", [&] { displays::DeckProgress(*this, 2); });
  step(kProc, "LoopPreviewProgress", [&] { displays::LoopPreviewProgress(*this); });
}

}  // namespace player
