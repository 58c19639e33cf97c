// The key map of the player's keyboard commands. Keys are named by the
// virtual-key codes and event flags the player's key map was written in, so
// the table reads the same whatever window system delivers the keys: a
// press (auto-repeated presses included) has flags 0, a release 0x80; an
// extended key (the arrows, the keypad's Enter) adds 0x01.
#pragma once
#include <cstdint>
#include <optional>

class QKeyEvent;

namespace modWinHook {

// The virtual-key codes the map uses.
enum Vk : std::uint32_t {
  kVkEnter = 0x0D,
  kVkCtrl = 0x11,
  kVkEsc = 0x1B,
  kVkLeft = 0x25,
  kVkUp = 0x26,
  kVkRight = 0x27,
  kVkDown = 0x28,
  kVkNumpad1 = 0x61,
  kVkNumpad3 = 0x63,
  kVkNumpad4 = 0x64,
  kVkNumpad5 = 0x65,
  kVkNumpad6 = 0x66,
  kVkSlash = 0xBF,
  // Any other key: it acts on nothing, but it is a key press all the same
  // (a typed command's countdown starts again).
  kVkOther = 0xFF,
};

enum Flags : std::uint32_t { kFlagExtended = 0x01, kFlagReleased = 0x80 };

// One key event as the map sees it.
struct KeyEvent {
  std::uint32_t vkCode = 0;
  std::uint32_t flags = 0;
  bool ctrl = false;  // Ctrl was held when the event came
};

// The event of a Qt key press or release; none for keys the map has no code
// for, and for the release half of an auto-repeat (only its press counts).
std::optional<KeyEvent> FromQt(const QKeyEvent& event);

// What the map does with an event.
enum class KeyAction {
  None,
  TapBPM1,           // Ctrl+Numpad 1, each press
  TapBPM2,           // Ctrl+Numpad 3, each press
  NextList,          // Ctrl+Right, each press
  PreviousList,      // Ctrl+Left, each press
  NextSearchList,    // Ctrl+Up, on the release
  PrevSearchList,    // Ctrl+Down, on the release
  EnterCommandMode,  // "/" released outside a text box
  TakeMessageOff,    // Esc released
  ShowList,          // Ctrl+letter released: the list in KeyDecision::list
  TagEditor,         // Ctrl+E released
  AppendToDJPlaylist,  // Enter pressed (not the keypad's)
  LoadDeck1,         // Numpad 1 released
  LoadDeck2,         // Numpad 3 released
  CrossfadeLeft,     // Numpad 4 released
  CrossfadeCentre,   // Numpad 5 released
  CrossfadeRight,    // Numpad 6 released
  CommandKey,        // command mode: a key press adds its character
  RunCommand,        // command mode: Enter released
};

// What the map reads of the player besides the key.
struct KeyState {
  bool commandMode = false;
  bool searchFocus = false;  // a text box has the focus
  bool searching = false;
  bool windowVisible = true;  // the main window is shown (the second table)
};

struct KeyDecision {
  KeyAction action = KeyAction::None;
  int list = -1;  // ShowList: the list number to show
};

// The key map: the command mode's rules first, then the first table (keys
// that act wherever the focus is in the player), then the second (keys that
// need the main window shown). A row that matches the key and Ctrl but not
// the event (a press where the row wants the release) decides the event all
// the same: nothing happens.
KeyDecision Decide(const KeyEvent& key, const KeyState& state);

}  // namespace modWinHook
