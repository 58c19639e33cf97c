// The clock tick (TimerMP3s, 200 ms): the clock is drawn again on every
// tick, whether or not the second changed.
#include "player/window/TickGuard.h"
#include "player/window/frmPlayer.h"

namespace player {

void frmPlayer::TimerMP3s_Timer() {
  if (bStartup) return;
  ticks::step("TimerMP3s", "UpdateClock", [&] { UpdateClock(); });
}

}  // namespace player
