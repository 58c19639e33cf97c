// Shutting the computer down at the end of a night: a request that asks the
// running programs to close and does not force them.
#pragma once
#include <functional>

namespace modReboot {

// Nothing to acquire on this platform: the system's power-off asks for the
// right itself.
void EnableShutdownPrivilege();

// Asks the system to power off. False when the request was refused or could
// not be made (no right to power off, no system manager): the caller must
// not leave the DJ waiting for a shut-down that will never come.
bool ShutDownWindows();

// What asks the system to power off (`systemctl poweroff`); tests put their
// own in place. An empty function restores the real one.
void setPowerOff(std::function<bool()> powerOff);

}  // namespace modReboot
