// The desktop's screen saver, kept off while the player runs. The switch is
// the desktop's inhibit (org.freedesktop.ScreenSaver on the session bus)
// where a desktop offers one, and nothing where none does; tests put their
// own switch in place.
#pragma once
#include <functional>

namespace player {

// True lets the screen saver run again, false keeps it off. True when the
// switch took it; the state asked for is kept either way.
bool EnableScreenSaver(bool on);
// Whether the player last asked for the screen saver to be on.
bool ScreenSaverEnabled();
// What switches the desktop's screen saver; an empty function keeps only the
// state. The program-wide reset puts the desktop's inhibit back.
void setScreenSaverSwitch(std::function<bool(bool on)> toggle);
// The desktop's inhibit: false at once where no session bus or no screen
// saver service runs.
bool DesktopScreenSaverSwitch(bool on);

}  // namespace player
