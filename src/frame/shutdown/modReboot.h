// Shutting the computer down at the end of a night: a request that asks the
// running programs to close and does not force them.
#pragma once
#include <functional>

namespace modReboot {

// Nothing to acquire on this platform: the system's power-off asks for the
// right itself.
void EnableShutdownPrivilege();

// Asks the system to power off; the outcome is not looked at.
void ShutDownWindows();

// What asks the system to power off (`systemctl poweroff`); tests put their
// own in place. An empty function restores the real one.
void setPowerOff(std::function<void()> powerOff);

}  // namespace modReboot
