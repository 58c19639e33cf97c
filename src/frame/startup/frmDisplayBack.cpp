#include "frame/startup/frmDisplayBack.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

namespace frame {

frmDisplayBack& frmDisplayBack::Instance() {
  static frmDisplayBack* instance = new frmDisplayBack;  // lives for the run
  return *instance;
}

// A click on the backdrop must neither raise it over the player nor take the
// keyboard from it: the window manager keeps it below the others and never
// gives it the focus.
frmDisplayBack::frmDisplayBack()
    : QWidget(nullptr,
              Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus) {
  setWindowTitle(QStringLiteral("Form1"));
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::black);
  setPalette(p);
  setAutoFillBackground(true);
}

// Covers the screen itself: without a window manager a maximised window
// keeps its design size.
void frmDisplayBack::show() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
  showMaximized();
}

}  // namespace frame
