#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "platform/controls/ComboBox.h"
#include "platform/controls/TextBox.h"
#include "support/VelmoraTest.h"

namespace {

using namespace controls;

void type(QWidget& widget, Qt::Key key, const QString& text = {},
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(&widget, &down);
  QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
  QCoreApplication::sendEvent(&widget, &up);
}

class TextBoxTest : public testing_support::VelmoraTest {};

TEST_F(TextBoxTest, KeysArriveWithTheirClassicCodes) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int code;
  } cases[] = {{Qt::Key_Return, {}, 13},          {Qt::Key_Enter, Qt::KeypadModifier, 13},
               {Qt::Key_Delete, {}, 46},          {Qt::Key_Left, {}, 37},
               {Qt::Key_Down, {}, 40},            {Qt::Key_F9, {}, 120},
               {Qt::Key_F12, {}, 123},            {Qt::Key_8, Qt::KeypadModifier, 104},
               {Qt::Key_2, Qt::KeypadModifier, 98}, {Qt::Key_2, {}, 50},
               {Qt::Key_A, {}, 65},               {Qt::Key_Escape, {}, 27}};
  TextBox box;
  QList<int> downs, ups;
  box.KeyDown = [&](int& code, int&) { downs << code; };
  box.KeyUp = [&](int& code, int&) { ups << code; };
  QList<int> expected;
  for (const Case& c : cases) {
    type(box, c.key, {}, c.modifiers);
    expected << c.code;
  }
  EXPECT_EQ(downs, expected);
  EXPECT_EQ(ups, expected);
}

TEST_F(TextBoxTest, KeyPressCanDropOrReplaceTheTypedCharacter) {
  TextBox box;
  box.KeyPress = [](int& ascii) {
    if (ascii == '/') ascii = 0;          // dropped
    else if (ascii == 'a') ascii = 'A';   // typed as another
  };
  type(box, Qt::Key_A, "a");
  type(box, Qt::Key_Slash, "/");
  type(box, Qt::Key_B, "b");
  EXPECT_EQ(box.Text(), "Ab");
}

TEST_F(TextBoxTest, KeyDownSettingTheCodeToZeroSwallowsTheKey) {
  TextBox box;
  int shiftSeen = -1;
  box.KeyDown = [&](int& code, int& shift) {
    shiftSeen = shift;
    if (code == 65) code = 0;
  };
  type(box, Qt::Key_A, "A", Qt::ShiftModifier);
  EXPECT_EQ(box.Text(), "");
  EXPECT_EQ(shiftSeen, 1);
}

TEST_F(TextBoxTest, ChangeRunsForTypedAndSetTextAndMaxLengthHolds) {
  TextBox box;
  int changes = 0;
  box.Change = [&] { ++changes; };
  box.setText("ab");
  type(box, Qt::Key_C, "c");
  EXPECT_EQ(changes, 2);
  box.setMaxLength(3);
  type(box, Qt::Key_D, "d");
  EXPECT_EQ(box.Text(), "abc");
  EXPECT_EQ(box.SelStart(), 3);
  box.setLocked(true);
  box.setText("");
  type(box, Qt::Key_E, "e");
  EXPECT_EQ(box.Text(), "");
}

TEST_F(TextBoxTest, ComboBoxesGiveTheKeyEventsToo) {
  ComboBox list;
  int seen = 0;
  list.KeyDown = [&](int& code, int&) { seen = code; };
  type(list, Qt::Key_Return);
  EXPECT_EQ(seen, 13);

  // A drop-down combo's keys reach its edit field first.
  ComboBox combo(nullptr, vbComboDropdown);
  QList<int> downs;
  combo.KeyDown = [&](int& code, int&) { downs << code; };
  combo.KeyPress = [](int& ascii) {
    if (ascii == 'x') ascii = 0;
  };
  type(*combo.lineEdit(), Qt::Key_X, "x");
  type(*combo.lineEdit(), Qt::Key_Y, "y");
  EXPECT_EQ(downs, QList<int>({88, 89}));
  EXPECT_EQ(combo.Text(), "y");
}

// A MultiLine box: Enter starts a line, every kind of line break reads back
// as one LF, and the keys and focus of its lines reach the box's handlers.
TEST_F(TextBoxTest, AMultiLineBoxKeepsItsLinesAndGivesItsEvents) {
  TextBox box;
  box.setMultiLine(true);
  auto* lines = box.findChild<QPlainTextEdit*>();
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(box.focusProxy(), lines);
  int gained = 0, lost = 0, changes = 0;
  QList<int> typed;
  box.GotFocus = [&] { ++gained; };
  box.LostFocus = [&] { ++lost; };
  box.Change = [&] { ++changes; };
  box.KeyPress = [&](int& ascii) {
    typed << ascii;
    if (ascii == '/') ascii = 0;
  };
  QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
  QCoreApplication::sendEvent(lines, &in);
  EXPECT_EQ(gained, 1);
  type(*lines, Qt::Key_A, "a");
  type(*lines, Qt::Key_Return, "\r");
  type(*lines, Qt::Key_Slash, "/");
  type(*lines, Qt::Key_B, "b");
  EXPECT_EQ(box.Text(), "a\nb");
  EXPECT_EQ(typed, QList<int>({'a', 13, '/', 'b'}));
  EXPECT_GT(changes, 0);
  QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
  QCoreApplication::sendEvent(lines, &out);
  EXPECT_EQ(lost, 1);
  box.setText(QString("1\r\n2\r3\n4") + QChar(0x2028) + "5" + QChar(0x2029) + "6");
  EXPECT_EQ(box.Text(), "1\n2\n3\n4\n5\n6");
}

// The selection counts the characters of Text, a line break one, in both
// kinds of box; a start past the end is the end.
TEST_F(TextBoxTest, TheSelectionIsSetAndReadInEitherKindOfBox) {
  for (bool multiLine : {false, true}) {
    SCOPED_TRACE(multiLine);
    TextBox box;
    box.setMultiLine(multiLine);
    box.setText(multiLine ? "ab\ncd" : "ab cd");
    box.setSelStart(1);
    box.setSelLength(3);
    EXPECT_EQ(box.SelStart(), 1);
    EXPECT_EQ(box.SelLength(), 3);
    box.setSelLength(9);
    EXPECT_EQ(box.SelLength(), 4);
    box.setSelStart(99);
    EXPECT_EQ(box.SelStart(), 5);
    EXPECT_EQ(box.SelLength(), 0);
  }
}

}  // namespace
