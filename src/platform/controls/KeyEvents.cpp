/*
 * Translates Qt key events into numeric key codes and runs the KeyDown, KeyPress and KeyUp
 * handlers, turning what they changed into an Outcome or a bool the owning widget acts on.
 * Handlers take their arguments by reference, and a code set to 0 or altered is how they report
 * taking the key.
 */
#include "platform/controls/KeyEvents.h"

#include <QKeyEvent>

#include "platform/controls/MouseEvents.h"

namespace controls {

int KeyCodeOf(const QKeyEvent& event) {
  const int key = event.key();
  const bool keypad = event.modifiers() & Qt::KeypadModifier;
  // Keypad digits get their own codes: keypad 5 is 96 + 5 = 101, the top-row 5 is 48 + 5 = 53.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return (keypad ? 96 : 48) + (key - Qt::Key_0);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 65 + (key - Qt::Key_A);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    // Keys found on both keyboard parts get the keypad code only when KeypadModifier is set.
    case Qt::Key_Asterisk: return keypad ? 106 : 56;
    case Qt::Key_Plus: return keypad ? 107 : 187;
    case Qt::Key_Minus: return keypad ? 109 : 189;
    case Qt::Key_Period: return keypad ? 110 : 190;
    case Qt::Key_Slash: return keypad ? 111 : 191;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Comma: return 188;
    case Qt::Key_QuoteLeft: return 192;
    case Qt::Key_BracketLeft: return 219;
    case Qt::Key_Backslash: return 220;
    case Qt::Key_BracketRight: return 221;
    case Qt::Key_Apostrophe: return 222;
    default: return 0;
  }
}

KeyEvents::Outcome KeyEvents::dispatchKeyPress(const QKeyEvent& event) {
  Outcome outcome;
  int keyCode = KeyCodeOf(event);
  int shift = ShiftOf(event.modifiers());
  // A key with no code skips KeyDown but may still type a character through KeyPress.
  if (KeyDown && keyCode != 0) {
    KeyDown(keyCode, shift);
    if (keyCode == 0) {
      outcome.swallowed = true;
      return outcome;
    }
  }
  const QString text = event.text();
  // Only an event yielding exactly one character reaches KeyPress.
  if (!KeyPress || text.size() != 1) return outcome;
  int ascii = text.at(0).unicode();
  // typed keeps the original so a changed KeyAscii can be told apart: a handler turning 'a' (97)
  // into 'A' (65) swallows the key and asks the widget to type 65 instead.
  const int typed = ascii;
  KeyPress(ascii);
  if (ascii == 0) {
    outcome.swallowed = true;
  } else if (ascii != typed) {
    outcome.swallowed = true;
    outcome.typed = ascii;
  }
  return outcome;
}

bool KeyEvents::dispatchKeyRelease(const QKeyEvent& event) {
  // X11 reports a held key's auto-repeat as a release and a press: the
  // release is not the key coming up, so a held key stays held. The repeated
  // press comes through as a key-down, as on the platform the handlers were
  // written for.
  if (event.isAutoRepeat()) return true;
  int keyCode = KeyCodeOf(event);
  int shift = ShiftOf(event.modifiers());
  if (!KeyUp || keyCode == 0) return false;
  KeyUp(keyCode, shift);
  // The release counts as taken only when KeyUp set the code to 0.
  return keyCode == 0;
}

}  // namespace controls
