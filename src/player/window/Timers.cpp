// The window's own timers. Their ticks return at once while the load runs
// (bStartup) and do nothing else yet: the displays, the fast checks, the
// clock and the one-second housekeeping come with their own issues.
#include "player/decks/Decks.h"
#include "player/window/frmPlayer.h"

namespace player {

void frmPlayer::CreateTimers() {
  const std::pair<platform::Timer*, int> timers[] = {
      {&TimerSpectrum, 1}, {&TimerScrollTitles, 20}, {&TimerMessages, 20}, {&TimerMP3s, 200}, {&TimerOneSecond, 1000}};
  for (auto [timer, interval] : timers) {
    timer->setInterval(interval);
    timer->setHandler([this] {
      if (bStartup) return;
    });
  }
  TimerSpectrum.setHandler([this] {
    if (bStartup) return;
    decks::ReleasePendingButton(*this);
  });
}

}  // namespace player
