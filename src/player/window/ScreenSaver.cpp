#include "player/window/ScreenSaver.h"

#include "platform/ProgramState.h"

namespace player {
namespace {
bool enabled = true;
std::function<bool(bool)> toggle;
const bool registered = platform::OnResetProgramState([] {
  enabled = true;
  toggle = nullptr;
});
}  // namespace

bool EnableScreenSaver(bool on) {
  if (toggle && !toggle(on)) return false;
  enabled = on;
  return true;
}

bool ScreenSaverEnabled() { return enabled; }

void setScreenSaverSwitch(std::function<bool(bool)> newToggle) { toggle = std::move(newToggle); }

}  // namespace player
