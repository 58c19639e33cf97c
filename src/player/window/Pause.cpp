/*
 * Pauses the calling thread through an installed function when one is set, otherwise by sleeping;
 * the program-wide reset drops the installed one.
 */
#include "player/window/Pause.h"

#include <QThread>

#include "platform/ProgramState.h"

namespace player {
namespace {
std::function<void(int)> pause;
const bool registered = platform::OnResetProgramState([] { pause = nullptr; });
}  // namespace

void Pause(int milliseconds) {
  if (pause)
    pause(milliseconds);
  else
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void setPause(std::function<void(int)> newPause) { pause = std::move(newPause); }

}  // namespace player
