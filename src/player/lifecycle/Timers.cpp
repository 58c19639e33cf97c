// The window's own timers and the ticks they run (Ticks*.cpp). Every tick
// returns at once while the load runs (bStartup). TimerMessages runs the
// message ticker, which installs its own handler (ticker/Ticker.cpp).
#include "player/autodj/AutoDJState.h"
#include "player/library/LibraryRefresh.h"
#include "player/window/frmPlayer.h"

namespace player {

void frmPlayer::CreateTimers() {
  const std::pair<platform::Timer*, int> timers[] = {
      {&TimerSpectrum, 1}, {&TimerScrollTitles, 20}, {&TimerMessages, 20}, {&TimerMP3s, 200}, {&TimerOneSecond, 1000}};
  for (auto [timer, interval] : timers) timer->setInterval(interval);
  TimerSpectrum.setHandler([this] { TimerSpectrum_Timer(); });
  TimerScrollTitles.setHandler([this] { TimerScrollTitles_Timer(); });
  TimerMP3s.setHandler([this] { TimerMP3s_Timer(); });
  TimerOneSecond.setHandler([this] { TimerOneSecond_Timer(); });
  autodj::CreateTimerAutoDJ(*this);
  TimerShellWait.setInterval(1000);
  TimerShellWait.setHandler([this] { library::TimerShellWait_Timer(*this); });
}

}  // namespace player
