// The mouse events of picture boxes and labels, in the order the player's
// handlers were written for:
//   a click:         MouseDown, MouseUp, Click
//   a double click:  MouseDown, MouseUp, Click, DblClick, MouseUp
// (the second press of a double click raises DblClick instead of MouseDown,
// and its release raises MouseUp without a second Click). MouseMove comes
// with every movement over the control, buttons held or not, and keeps
// coming to the pressed control while a button is held outside it. Click
// follows a release of any button over the control, never one outside it.
// Button is 1 left, 2 right, 4 middle (MouseMove: the buttons held);
// Shift is 1 shift, 2 ctrl, 4 alt; X and Y are in the control's scale
// (twips unless it has a scale of its own).
#pragma once
#include <QPointF>
#include <QtCore/qnamespace.h>
#include <functional>

class QMouseEvent;

namespace controls {

using MouseHandler = std::function<void(int Button, int Shift, float X, float Y)>;
using ClickHandler = std::function<void()>;

enum MouseButton : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum ShiftState : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// The Shift value of Qt's modifiers.
int ShiftOf(Qt::KeyboardModifiers modifiers);

class MouseEvents {
 public:
  MouseHandler MouseDown;
  MouseHandler MouseMove;
  MouseHandler MouseUp;
  ClickHandler Click;
  ClickHandler DblClick;

 protected:
  // The widget hands each mouse event here with the position already in
  // its scale, and whether the position lies over the control.
  void dispatchMouse(const QMouseEvent& event, QPointF at, bool inside);

 private:
  bool secondPress_ = false;  // the held press is a double click's second
};

}  // namespace controls
