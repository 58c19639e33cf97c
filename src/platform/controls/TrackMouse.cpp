/*
 * Hover watch built on a Qt event filter. setTrackObject stops the watch on the old window and
 * starts one on the new. While tracking_ is on, eventFilter turns the window's Enter and MouseMove
 * events into MouseOver calls and its Leave events into MouseOut calls.
 */
#include "platform/controls/TrackMouse.h"

#include <QEvent>

namespace controls {

clsTrackMouse::~clsTrackMouse() { setTrackObject(nullptr); }

bool clsTrackMouse::StartTracking() {
  if (!object_) return false;
  // Removing the filter first keeps a restart from leaving it installed twice on the same window.
  StopTracking();
  object_->installEventFilter(this);
  tracking_ = true;
  return false;
}

bool clsTrackMouse::StopTracking() {
  if (!object_) return false;
  object_->removeEventFilter(this);
  tracking_ = false;
  return false;
}

void clsTrackMouse::setTrackObject(QWidget* window) {
  StopTracking();
  object_ = window;
  if (object_) StartTracking();
}

bool clsTrackMouse::eventFilter(QObject* watched, QEvent* event) {
  if (watched == object_ && tracking_) {
    switch (event->type()) {
      case QEvent::Enter:
      case QEvent::MouseMove:  // a movement restarts the hover watch
        if (MouseOver) MouseOver();
        break;
      case QEvent::Leave:
        if (MouseOut) MouseOut();
        break;
      default: break;
    }
  }
  return false;  // the window handles every event as before
}

}  // namespace controls
