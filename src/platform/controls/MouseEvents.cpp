/*
 * Turns Qt mouse events into the button, shift and position values of the MouseEvents.h handlers,
 * and runs whichever handlers are set. dispatchMouse keeps one flag, secondPress_, from one event
 * to the next, so that the release ending a double click raises MouseUp but no Click.
 */
#include "platform/controls/MouseEvents.h"

#include <QMouseEvent>

namespace controls {
namespace {

// A press or release names a single button; any other button, such as a side button, gives 0.
int buttonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
  }
}

// MouseMove reports every held button together, e.g. left and right held gives 1 | 2 = 3.
int buttonsOf(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? vbLeftButton : 0) |
         (buttons & Qt::RightButton ? vbRightButton : 0) |
         (buttons & Qt::MiddleButton ? vbMiddleButton : 0);
}

void run(const MouseHandler& handler, int button, int shift, QPointF at) {
  if (handler) handler(button, shift, static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void run(const ClickHandler& handler) {
  if (handler) handler();
}

}  // namespace

int ShiftOf(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? vbShiftMask : 0) |
         (modifiers & Qt::ControlModifier ? vbCtrlMask : 0) |
         (modifiers & Qt::AltModifier ? vbAltMask : 0);
}

void MouseEvents::dispatchMouse(const QMouseEvent& event, QPointF at, bool inside) {
  const int shift = ShiftOf(event.modifiers());
  switch (event.type()) {
    case QEvent::MouseButtonPress:
      secondPress_ = false;
      run(MouseDown, buttonOf(event.button()), shift, at);
      break;
    case QEvent::MouseButtonDblClick:
      secondPress_ = true;
      run(DblClick);
      break;
    case QEvent::MouseMove:
      run(MouseMove, buttonsOf(event.buttons()), shift, at);
      break;
    case QEvent::MouseButtonRelease: {
      // Read before secondPress_ is reset, so only a double click's own release loses its Click.
      const bool click = inside && !secondPress_;
      secondPress_ = false;
      run(MouseUp, buttonOf(event.button()), shift, at);
      if (click) run(Click);
      break;
    }
    default:
      break;
  }
}

}  // namespace controls
