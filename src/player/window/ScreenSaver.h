// The desktop's screen saver, kept off while the player runs. The switch
// holds the state the player asked for; the desktop's inhibit is asked for
// through the program's switch (tests put their own in place).
#pragma once
#include <functional>

namespace player {

// True switches the screen saver on, false off. True when the switch took it.
bool EnableScreenSaver(bool on);
// Whether the player last asked for the screen saver to be on.
bool ScreenSaverEnabled();
// What switches the desktop's screen saver; an empty function keeps only the state.
void setScreenSaverSwitch(std::function<bool(bool on)> toggle);

}  // namespace player
