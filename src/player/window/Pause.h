// The thread's pause at the end of the load and of power-down: the window
// system handles no events meanwhile. Tests put a pause of their own in
// place (an empty function restores the real one).
#pragma once
#include <functional>

namespace player {

void Pause(int milliseconds);
void setPause(std::function<void(int milliseconds)> pause);

}  // namespace player
