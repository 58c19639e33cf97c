// The key map as a table: every key of the player's map against its press
// and its release, with and without Ctrl, the text-box and command-mode
// states, and the Qt events it is read from.
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "player/keys/CommandMode.h"
#include "player/keys/KeyMap.h"

namespace modWinHook {
namespace {

// Four flag words a key can carry: a plain press or release, and the same two with the extended
// bit that the arrows always come with (1 and 0x81 in the Qt table below).
constexpr std::uint32_t kPress = 0, kRelease = kFlagReleased, kExtPress = kFlagExtended,
                        kExtRelease = kFlagExtended | kFlagReleased;

// One line of the map: key code, Ctrl held or not, and what its press and its release each decide;
// list is checked only when it is 0 or more, so -1 means the row names no list.
struct Row {
  std::uint32_t vk;
  bool ctrl;
  KeyAction onPress;    // flags 0 (1 for the arrows)
  KeyAction onRelease;  // flags 0x80 (0x81 for the arrows)
  int list = -1;
};

// Every code from kVkLeft to kVkDown counts as an arrow and is sent with the extended flags;
// Enter's extended form is checked on its own in the next test.
bool Extended(std::uint32_t vk) { return vk >= kVkLeft && vk <= kVkDown; }

// Each row is decided twice from an empty state, as press and as release, so an action expected on
// one half must come out None on the other.
TEST(KeyMap, EachKeyActsOnItsPressOrItsReleaseOnly) {
  using A = KeyAction;
  // The same key may appear with and without Ctrl: Ctrl+Num1 taps on the press while plain Num1
  // loads deck 1 on the release, and Num5 centres only with Ctrl.
  const std::vector<Row> rows{
      {kVkNumpad1, true, A::TapBPM1, A::None},
      {kVkNumpad3, true, A::TapBPM2, A::None},
      {kVkRight, true, A::NextList, A::None},
      {kVkLeft, true, A::PreviousList, A::None},
      {kVkUp, true, A::None, A::NextSearchList},
      {kVkDown, true, A::None, A::PrevSearchList},
      {kVkSlash, false, A::None, A::EnterCommandMode},
      {kVkSlash, true, A::None, A::EnterCommandMode},
      {kVkEsc, false, A::None, A::TakeMessageOff},
      {'I', true, A::None, A::ShowList, 10},
      {'F', true, A::None, A::ShowList, 8},
      {'S', true, A::None, A::ShowList, 0},
      {'L', true, A::None, A::ShowList, 1},
      {'M', true, A::None, A::ShowList, 2},
      {'D', true, A::None, A::ShowList, 3},
      {'A', true, A::None, A::ShowList, 4},
      {'R', true, A::None, A::ShowList, 5},
      {'W', true, A::None, A::ShowList, 6},
      {'N', true, A::None, A::ShowList, 9},
      {'E', true, A::None, A::TagEditor},
      {kVkEnter, false, A::AppendToDJPlaylist, A::None},
      {kVkEnter, true, A::AppendToDJPlaylist, A::None},
      {kVkNumpad1, false, A::None, A::LoadDeck1},
      {kVkNumpad3, false, A::None, A::LoadDeck2},
      {kVkNumpad4, false, A::None, A::CrossfadeLeft},
      {kVkNumpad5, true, A::None, A::CrossfadeCentre},
      {kVkNumpad6, false, A::None, A::CrossfadeRight},
      // Letters without Ctrl, Notes' missing key, the arrows without Ctrl.
      {'L', false, A::None, A::None},
      {'O', true, A::None, A::None},
      {kVkRight, false, A::None, A::None},
      {kVkUp, false, A::None, A::None},
      {0x71 /* F2 */, false, A::None, A::None},
  };
  for (const Row& row : rows) {
    // Keys repeat across rows, so the trace names both code and Ctrl to tell a failing row apart.
    SCOPED_TRACE(testing::Message() << "vk " << row.vk << " ctrl " << row.ctrl);
    const bool ext = Extended(row.vk);
    const KeyDecision press = Decide({row.vk, ext ? kExtPress : kPress, row.ctrl}, {});
    const KeyDecision release = Decide({row.vk, ext ? kExtRelease : kRelease, row.ctrl}, {});
    EXPECT_EQ(press.action, row.onPress);
    EXPECT_EQ(release.action, row.onRelease);
    // Only ShowList rows carry a list number; other rows leave the release's list unchecked.
    if (row.list >= 0) {
      EXPECT_EQ(release.list, row.list);
    }
  }
}

TEST(KeyMap, TextBoxesCommandModeAndTheHiddenWindowHoldKeysBack) {
  // searchFocus stands for a text box holding the focus, which keeps the keys that would type
  // something.
  KeyState typing;
  typing.searchFocus = true;
  // In a text box the keypad's digits and "/" type; Ctrl+letters still switch lists.
  for (std::uint32_t vk : {kVkNumpad1, kVkNumpad3, kVkNumpad4, kVkNumpad5, kVkNumpad6, kVkSlash})
    EXPECT_EQ(Decide({vk, kRelease, false}, typing).action, KeyAction::None) << vk;
  EXPECT_EQ(Decide({kVkEnter, kPress, false}, typing).action, KeyAction::None);
  // Ctrl+letter list switches still pass while a text box is focused.
  EXPECT_EQ(Decide({'L', kRelease, true}, typing).action, KeyAction::ShowList);

  KeyState searching;
  searching.searching = true;
  // While searching, a plain Enter press appends nothing either.
  EXPECT_EQ(Decide({kVkEnter, kPress, false}, searching).action, KeyAction::None);

  // The keypad's Enter (extended) never appends.
  EXPECT_EQ(Decide({kVkEnter, kExtPress, false}, {}).action, KeyAction::None);

  // With the window hidden, list switches still act, but the tag editor and the keypad loads do
  // not.
  KeyState hidden;
  hidden.windowVisible = false;
  EXPECT_EQ(Decide({'L', kRelease, true}, hidden).action, KeyAction::ShowList);
  EXPECT_EQ(Decide({'E', kRelease, true}, hidden).action, KeyAction::None);
  EXPECT_EQ(Decide({kVkNumpad1, kRelease, false}, hidden).action, KeyAction::None);

  // In command mode every press becomes a CommandKey, Esc and unmapped keys (kVkOther) included,
  // and releases do nothing except a plain Enter release, which runs the command.
  KeyState command;
  command.commandMode = true;
  EXPECT_EQ(Decide({'P', kPress, false}, command).action, KeyAction::CommandKey);
  EXPECT_EQ(Decide({kVkEsc, kPress, false}, command).action, KeyAction::CommandKey);
  EXPECT_EQ(Decide({kVkOther, kPress, false}, command).action, KeyAction::CommandKey);
  EXPECT_EQ(Decide({kVkEsc, kRelease, false}, command).action, KeyAction::None);
  EXPECT_EQ(Decide({'L', kRelease, true}, command).action, KeyAction::None);
  EXPECT_EQ(Decide({kVkEnter, kPress, false}, command).action, KeyAction::None);
  EXPECT_EQ(Decide({kVkEnter, kRelease, false}, command).action, KeyAction::RunCommand);
  // The keypad's Enter release (extended) does not run the command.
  EXPECT_EQ(Decide({kVkEnter, kExtRelease, false}, command).action, KeyAction::None);
}

TEST(KeyMap, QtEventsBecomeCodesAndAnAutoRepeatCountsAsPressOnly) {
  struct Case {
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool repeat;
    std::optional<KeyEvent> expected;
  };
  // Compares the three fields one by one; two empty results count as equal.
  auto same = [](const std::optional<KeyEvent>& a, const std::optional<KeyEvent>& b) {
    return a.has_value() == b.has_value() && (!a || (a->vkCode == b->vkCode && a->flags == b->flags && a->ctrl == b->ctrl));
  };
  std::vector<Case> cases;
  cases.push_back({QEvent::KeyPress, Qt::Key_L, Qt::ControlModifier, false, KeyEvent{'L', 0, true}});
  cases.push_back({QEvent::KeyRelease, Qt::Key_L, Qt::ControlModifier, false, KeyEvent{'L', 0x80, true}});
  // The keypad modifier picks the keypad's own code: 0x61 here against 0x31 for the main
  // keyboard's 1 below.
  cases.push_back({QEvent::KeyRelease, Qt::Key_1, Qt::KeypadModifier, false, KeyEvent{0x61, 0x80, false}});
  cases.push_back({QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, false, KeyEvent{0x31, 0, false}});
  cases.push_back({QEvent::KeyPress, Qt::Key_Left, Qt::ControlModifier, false, KeyEvent{0x25, 1, true}});
  cases.push_back({QEvent::KeyRelease, Qt::Key_Up, Qt::ControlModifier, false, KeyEvent{0x26, 0x81, true}});
  cases.push_back({QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, false, KeyEvent{0x0D, 0, false}});
  // Keypad Enter shares Return's code 0x0D and differs only by the extended bit, 0x81 on release.
  cases.push_back({QEvent::KeyRelease, Qt::Key_Enter, Qt::KeypadModifier, false, KeyEvent{0x0D, 0x81, false}});
  cases.push_back({QEvent::KeyRelease, Qt::Key_Slash, Qt::NoModifier, false, KeyEvent{0xBF, 0x80, false}});
  cases.push_back({QEvent::KeyRelease, Qt::Key_Slash, Qt::KeypadModifier, false, KeyEvent{0x6F, 0x80, false}});
  // A key the map has no code for is still a key.
  cases.push_back({QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier, false, KeyEvent{0xFF, 0, false}});
  // Keys without a code of their own map to 0xFF rather than to no event.
  cases.push_back({QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, false, KeyEvent{0xFF, 0, false}});
  // The release half of an auto-repeat is no release; its press is a press.
  cases.push_back({QEvent::KeyRelease, Qt::Key_Right, Qt::ControlModifier, true, std::nullopt});
  cases.push_back({QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier, true, KeyEvent{0x27, 1, true}});
  for (const Case& c : cases) {
    // The last constructor argument is the auto-repeat flag that decides whether a release is
    // dropped.
    const QKeyEvent event(c.type, c.key, c.modifiers, QString(), c.repeat);
    EXPECT_TRUE(same(FromQt(event), c.expected)) << c.key;
  }
}

TEST(KeyMap, CommandCharactersAreCapitalLettersAndMainKeyboardDigits) {
  EXPECT_EQ(KeyToCommandChar('A'), "A");
  EXPECT_EQ(KeyToCommandChar('Z'), "Z");
  EXPECT_EQ(KeyToCommandChar('1'), "1");
  EXPECT_EQ(KeyToCommandChar('9'), "9");
  // The main keyboard's 0 yields "Z", not "0".
  EXPECT_EQ(KeyToCommandChar('0'), "Z");
  // None of these yield a character: keypad 1 and 0, Enter, Esc, Left, slash, and 0x40 and 0x5B,
  // the codes just below 'A' and just above 'Z'.
  for (std::uint32_t vk : {0x61u, 0x60u, 0x0Du, 0x1Bu, 0x25u, 0xBFu, 0x40u, 0x5Bu}) EXPECT_EQ(KeyToCommandChar(vk), "") << vk;
}

}  // namespace
}  // namespace modWinHook
