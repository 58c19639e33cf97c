#include "frame/startup/frmDisplayBack.h"

#include <QPalette>

namespace frame {

frmDisplayBack& frmDisplayBack::Instance() {
  static frmDisplayBack* instance = new frmDisplayBack;  // lives for the run
  return *instance;
}

frmDisplayBack::frmDisplayBack() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool) {
  setWindowTitle(QStringLiteral("Form1"));
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::black);
  setPalette(p);
  setAutoFillBackground(true);
}

void frmDisplayBack::show() { showMaximized(); }

}  // namespace frame
