// The keyboard events of text and combo boxes, with the key codes the
// player's handlers compare against (13 Enter, 46 Delete, 37-40 arrows,
// 112-123 F1-F12, 96-105 the numeric keypad digits, 65-90 letters, ...).
// - KeyDown(KeyCode, Shift) comes first; setting KeyCode to 0 swallows the key.
// - KeyPress(KeyAscii) follows for a key that types a character (Enter 13,
//   Backspace 8 and Escape 27 included); setting KeyAscii to 0 drops the
//   character, setting it to another code types that one instead.
// - KeyUp(KeyCode, Shift) comes when the key is released; a held key's
//   auto-repeat raises further KeyDowns only, never a KeyUp.
#pragma once
#include <functional>

class QKeyEvent;

namespace controls {

using KeyHandler = std::function<void(int& KeyCode, int& Shift)>;
using KeyPressHandler = std::function<void(int& KeyAscii)>;

// The key code of a Qt key event (0 when it has none).
int KeyCodeOf(const QKeyEvent& event);

class KeyEvents {
 public:
  KeyHandler KeyDown;
  KeyHandler KeyUp;
  KeyPressHandler KeyPress;

 protected:
  // What the widget should do with a key press after the handlers ran.
  struct Outcome {
    bool swallowed = false;  // the handlers took the key: pass it on no further
    int typed = -1;          // a character to type instead of the key's own
  };
  Outcome dispatchKeyPress(const QKeyEvent& event);
  // Returns true when the handler swallowed the release.
  bool dispatchKeyRelease(const QKeyEvent& event);
};

}  // namespace controls
