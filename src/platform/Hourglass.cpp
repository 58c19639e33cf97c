#include "platform/Hourglass.h"

#include <QGuiApplication>

namespace platform {

// QGuiApplication keeps a stack of override cursors: each guard pushes one
// and pops its own, which is what makes them nest.
Hourglass::Hourglass() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  shown_ = true;
}

Hourglass::~Hourglass() {
  if (shown_) QGuiApplication::restoreOverrideCursor();
}

}  // namespace platform
