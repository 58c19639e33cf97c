// The player's keyboard commands: an application-wide key filter installed
// by the main window's load and removed at power-down. It sees every key
// event of the program and acts on the key map (KeyMap.h) only while the
// player's own window is the active window and the stand-by window is
// hidden, so keys typed into other programs, or into the player's dialogs,
// never reach it. It never consumes a key: the focused control receives it
// as well. It acts once per key event, however many objects Qt offers the
// event to (it needs the program's platform::Application for that), and
// judges a press by the state it found when it came (KeyArrivals.h).
#pragma once

namespace player {
class frmPlayer;
}

namespace modWinHook {

// Installs the filter for `frm`; a second call while it is installed does
// nothing.
void InstallKeyboardHook(player::frmPlayer& frm);
// Removes it; a second call does nothing.
void RemoveKeyboardHook();
bool KeyboardHookInstalled();

}  // namespace modWinHook
