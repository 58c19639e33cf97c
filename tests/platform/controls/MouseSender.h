// Real mouse events delivered to a widget, as the window system would.
#pragma once
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace controls_test {

// Builds one mouse event at a widget-local point, with the global position taken from mapToGlobal.
// sendEvent delivers it synchronously, so the widget's handlers have run before this returns.
inline void send(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                 Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, held, modifiers);
  QCoreApplication::sendEvent(&widget, &event);
}

inline void press(QWidget& w, QPoint at, Qt::MouseButton b = Qt::LeftButton,
                  Qt::KeyboardModifiers m = Qt::NoModifier) {
  // A press reports its own button as held.
  send(w, QEvent::MouseButtonPress, at, b, b, m);
}
inline void release(QWidget& w, QPoint at, Qt::MouseButton b = Qt::LeftButton,
                    Qt::KeyboardModifiers m = Qt::NoModifier) {
  // A release reports no button held, because the released one is up.
  send(w, QEvent::MouseButtonRelease, at, b, Qt::NoButton, m);
}
inline void move(QWidget& w, QPoint at, Qt::MouseButtons held = Qt::NoButton) {
  // A move has no button of its own, only the buttons held during it.
  send(w, QEvent::MouseMove, at, Qt::NoButton, held);
}
inline void doubleClick(QWidget& w, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
  send(w, QEvent::MouseButtonDblClick, at, b, b);
}

}  // namespace controls_test
