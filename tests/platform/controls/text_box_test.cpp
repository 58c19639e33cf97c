#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>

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

// A box of either kind in an active window of its own, beside another box
// that has the focus first, so that a click gives the box the focus as the
// desktop does.
class ClickedBox {
 public:
  explicit ClickedBox(bool multiLine) {
    box.setMultiLine(multiLine);
    other.Move(0, 0, 4500, 360);
    box.Move(0, 600, 4500, multiLine ? 1500 : 360);
    window.resize(320, 160);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    other.setFocus();
  }
  // Where the box's text takes the mouse: the box, or its lines' view.
  QWidget& Surface() { return box.MultiLine() ? *Lines().viewport() : static_cast<QWidget&>(box); }
  // The points of the surface left of the text and right of its end, on
  // its first line.
  int Line() { return box.MultiLine() ? 8 : Surface().height() / 2; }
  QPoint Left() { return {2, Line()}; }
  QPoint Right() { return {Surface().width() - 4, Line()}; }
  // The position in the text under a point of the surface.
  int PositionAt(QPoint at) {
    return box.MultiLine() ? Lines().cursorForPosition(at).position() : box.cursorPositionAt(at);
  }
  void Click(QPoint at) { QTest::mouseClick(&Surface(), Qt::LeftButton, {}, at); }
  // Keys as the window delivers them, to the widget with the focus.
  void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
  QString Selected() { return box.Text().mid(box.SelStart(), box.SelLength()); }

  QWidget window;
  TextBox other{&window}, box{&window};

 private:
  QPlainTextEdit& Lines() { return *box.findChild<QPlainTextEdit*>(); }
};

// What GotFocus selects stands through the click that gave the focus, so
// typing replaces it; the next click places the caret.
TEST_F(TextBoxTest, WhatGotFocusSelectsStandsThroughTheClickThatGaveTheFocus) {
  for (bool multiLine : {false, true}) {
    SCOPED_TRACE(multiLine ? "MultiLine" : "one line");
    ClickedBox t(multiLine);
    t.box.setText("2002");
    t.box.GotFocus = [&] {
      if (multiLine) {
        t.box.setSelStart(0);
        t.box.setSelLength(4);
      } else {
        t.box.selectAll();
      }
    };
    t.Click(t.Right());
    ASSERT_TRUE(t.Surface().hasFocus());
    EXPECT_EQ(t.Selected(), "2002");
    t.Type("1987");
    EXPECT_EQ(t.box.Text(), "1987");
    t.Click(t.Left());
    EXPECT_EQ(t.box.SelLength(), 0);
    t.Type("x");
    EXPECT_EQ(t.box.Text(), "x1987");
  }
}

// A drag that begins with the press giving the focus selects from where
// the press was, as a drag does; a hand's tremble is no drag.
TEST_F(TextBoxTest, ADragFromTheClickThatGaveTheFocusSelectsFromWhereItBegan) {
  for (bool multiLine : {false, true}) {
    SCOPED_TRACE(multiLine ? "MultiLine" : "one line");
    ClickedBox t(multiLine);
    t.box.setText("one two three");
    t.box.GotFocus = [&] {
      t.box.setSelStart(0);
      t.box.setSelLength(13);
    };
    const QPoint from(t.Surface().fontMetrics().horizontalAdvance("one t"), t.Line());
    const int start = t.PositionAt(from);
    ASSERT_GT(start, 0);
    QTest::mousePress(&t.Surface(), Qt::LeftButton, {}, from);
    QTest::mouseMove(&t.Surface(), from + QPoint(1, 0));
    EXPECT_EQ(t.Selected(), "one two three");
    QTest::mouseMove(&t.Surface(), t.Right());
    QTest::mouseRelease(&t.Surface(), Qt::LeftButton, {}, t.Right());
    EXPECT_EQ(t.box.SelStart(), start);
    EXPECT_EQ(t.box.SelStart() + t.box.SelLength(), 13);
  }
}

// A selection set by code while the box has the focus stands through the
// next click as well; a selection the DJ left in the box, or the one a Tab
// into it makes, does not.
TEST_F(TextBoxTest, ASelectionSetByCodeStandsThroughTheNextClickTheDjsOwnDoesNot) {
  for (bool multiLine : {false, true}) {
    SCOPED_TRACE(multiLine ? "MultiLine" : "one line");
    ClickedBox t(multiLine);
    t.box.setText("Start typing!");
    t.Click(t.Right());
    t.box.setSelStart(0);
    t.box.setSelLength(13);
    t.Click(t.Right());
    EXPECT_EQ(t.Selected(), "Start typing!");
    t.Type("Gig");
    EXPECT_EQ(t.box.Text(), "Gig");

    QTest::mousePress(&t.Surface(), Qt::LeftButton, {}, t.Left());
    QTest::mouseMove(&t.Surface(), t.Right());
    QTest::mouseRelease(&t.Surface(), Qt::LeftButton, {}, t.Right());
    ASSERT_EQ(t.Selected(), "Gig");
    t.other.setFocus();
    t.Click(t.Right());
    EXPECT_EQ(t.box.SelLength(), 0);

    t.other.setFocus();
    QTest::keyClick(&t.other, Qt::Key_Tab);
    ASSERT_TRUE(t.box.hasFocus());
    if (!multiLine) {
      ASSERT_EQ(t.Selected(), "Gig");
    }
    t.Click(t.Right());
    EXPECT_EQ(t.box.SelLength(), 0);
  }
}

}  // namespace
