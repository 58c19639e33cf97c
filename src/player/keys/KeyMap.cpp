/*
 * Turns Qt key events into the virtual-key codes and flags the map is written in, then decides
 * each event's action. Decide checks command mode first, then FirstTable, then SecondTable, but
 * only while the window is visible. A table returns nullopt when no row names the key. It returns
 * a None decision when a row names the key but not this press or release, and that stops the
 * search.
 */
#include "player/keys/KeyMap.h"

#include <QKeyEvent>

namespace modWinHook {
namespace {

// The codes of the keys the map knows; kVkOther for the rest.
std::uint32_t VkOf(const QKeyEvent& event, bool& extended) {
  const int key = event.key();
  const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
  extended = false;
  // Keypad digits are taken before the main row's, so Numpad 1 gives 0x61 (kVkNumpad1) and not
  // "1".
  if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9) return 0x60 + (key - Qt::Key_0);
  // Qt's letter codes run in order, so Key_E gives 0x45, the 'E' that ListOfLetter and SecondTable
  // compare with.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 0x41 + (key - Qt::Key_A);
  if (!keypad && key >= Qt::Key_0 && key <= Qt::Key_9) return 0x30 + (key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Return: return kVkEnter;
    case Qt::Key_Enter:
      // Only the keypad's Enter is extended. Its press (flags 0x01) fails Pressed and so never
      // appends, and its release (0x81) is not kFlagReleased alone, so it does not run a command.
      extended = keypad;  // the keypad's Enter is an extended key
      return kVkEnter;
    case Qt::Key_Escape: return kVkEsc;
    // Because it is not kVkSlash, the keypad's "/" never opens command mode.
    case Qt::Key_Slash: return keypad ? 0x6Fu : std::uint32_t{kVkSlash};  // keypad "/" is Divide
    case Qt::Key_Left: extended = true; return kVkLeft;
    case Qt::Key_Up: extended = true; return kVkUp;
    case Qt::Key_Right: extended = true; return kVkRight;
    case Qt::Key_Down: extended = true; return kVkDown;
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Tab: return 0x09;
    case Qt::Key_Space: return 0x20;
    default: return kVkOther;
  }
}

// A press must have flags exactly 0, so an extended key's press never counts here. Released tests
// only the bit, so extended releases do count.
bool Pressed(const KeyEvent& k) { return k.flags == 0; }
bool Released(const KeyEvent& k) { return (k.flags & kFlagReleased) != 0; }

// Ctrl+letter: the list each shows. Notes (7) has no key.
int ListOfLetter(std::uint32_t vk) {
  switch (vk) {
    case 'I': return 10;
    case 'F': return 8;
    case 'S': return 0;
    case 'L': return 1;
    case 'M': return 2;
    case 'D': return 3;
    case 'A': return 4;
    case 'R': return 5;
    case 'W': return 6;
    case 'N': return 9;
    default: return -1;
  }
}

std::optional<KeyDecision> FirstTable(const KeyEvent& k, const KeyState& s) {
  const auto when = [](bool test, KeyAction action) { return KeyDecision{test ? action : KeyAction::None, -1}; };
  if (k.ctrl) {
    switch (k.vkCode) {
      case kVkNumpad1: return when(Pressed(k), KeyAction::TapBPM1);
      case kVkNumpad3: return when(Pressed(k), KeyAction::TapBPM2);
      // Acts on the press only, and FromQt keeps auto-repeated presses, so holding Ctrl+Right
      // keeps stepping.
      case kVkRight: return when(k.flags == kFlagExtended, KeyAction::NextList);
      case kVkLeft: return when(k.flags == kFlagExtended, KeyAction::PreviousList);
      case kVkUp: return when(k.flags == (kFlagExtended | kFlagReleased), KeyAction::NextSearchList);
      case kVkDown: return when(k.flags == (kFlagExtended | kFlagReleased), KeyAction::PrevSearchList);
      default: break;
    }
  }
  // This is checked with or without Ctrl. The press of "/" is a None decision, which ends the
  // search too.
  if (k.vkCode == kVkSlash) return when(Released(k) && !s.searchFocus, KeyAction::EnterCommandMode);
  if (k.vkCode == kVkEsc) return when(Released(k), KeyAction::TakeMessageOff);
  if (k.ctrl) {
    const int list = ListOfLetter(k.vkCode);
    if (list >= 0) {
      // The press of Ctrl+S is taken as nothing, so the list changes only once, on the release.
      if (!Released(k)) return KeyDecision{};
      return KeyDecision{KeyAction::ShowList, list};
    }
  }
  return std::nullopt;
}

std::optional<KeyDecision> SecondTable(const KeyEvent& k, const KeyState& s) {
  const auto when = [](bool test, KeyAction action) { return KeyDecision{test ? action : KeyAction::None, -1}; };
  const bool hotKeys = Released(k) && !s.searchFocus;
  // Ctrl+E sits in the second table, so it works only while the window is shown.
  if (k.ctrl && k.vkCode == 'E') return when(Released(k), KeyAction::TagEditor);
  switch (k.vkCode) {
    case kVkEnter:
      return when(Pressed(k) && !s.searchFocus && !s.searching && !s.commandMode, KeyAction::AppendToDJPlaylist);
    case kVkNumpad1:
      if (!k.ctrl) return when(hotKeys, KeyAction::LoadDeck1);
      break;
    case kVkNumpad3:
      if (!k.ctrl) return when(hotKeys, KeyAction::LoadDeck2);
      break;
    // Numpad 4 to 6 act with or without Ctrl.
    case kVkNumpad4: return when(hotKeys, KeyAction::CrossfadeLeft);
    case kVkNumpad5: return when(hotKeys, KeyAction::CrossfadeCentre);
    case kVkNumpad6: return when(hotKeys, KeyAction::CrossfadeRight);
    default: break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<KeyEvent> FromQt(const QKeyEvent& event) {
  const bool release = event.type() == QEvent::KeyRelease;
  if (release && event.isAutoRepeat()) return std::nullopt;
  bool extended = false;
  const std::uint32_t vk = VkOf(event, extended);
  KeyEvent key;
  key.vkCode = vk;
  // Ctrl+Up released, for example, gives vk 0x26, flags 0x81 and ctrl true, which is
  // NextSearchList.
  key.flags = (extended ? kFlagExtended : 0u) | (release ? kFlagReleased : 0u);
  key.ctrl = event.modifiers().testFlag(Qt::ControlModifier);
  return key;
}

KeyDecision Decide(const KeyEvent& key, const KeyState& state) {
  // No table is read in command mode. Esc's press becomes CommandKey, which adds no character but
  // restarts the count, and its release does nothing, so Esc does not take the message off here.
  if (state.commandMode) {
    if (key.vkCode == kVkEnter) return {key.flags == kFlagReleased ? KeyAction::RunCommand : KeyAction::None, -1};
    return {key.flags == 0 ? KeyAction::CommandKey : KeyAction::None, -1};
  }
  if (auto first = FirstTable(key, state)) return *first;
  // With the window hidden, every key the first table does not name does nothing.
  if (!state.windowVisible) return {};
  if (auto second = SecondTable(key, state)) return *second;
  return {};
}

}  // namespace modWinHook
