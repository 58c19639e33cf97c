/*
 * Shows a window centred and application-modal, then blocks in a nested event loop until End quits
 * it.
 */
#include "platform/ModalLoop.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

void ModalLoop::Run(QWidget& window) {
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    window.move(screen->geometry().center() - window.rect().center());
  window.setWindowModality(Qt::ApplicationModal);
  window.show();
  QEventLoop loop;
  // The QPointer goes null when this loop is destroyed, so an End after Run returns does nothing.
  loop_ = &loop;
  loop.exec();
}

void ModalLoop::End() {
  if (loop_) loop_->quit();
}

}  // namespace platform
