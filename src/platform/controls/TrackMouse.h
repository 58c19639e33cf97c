// Hover tracking for one window: MouseOver when the pointer comes to rest
// over it (the hover time is 1 ms, so in effect as it enters and after each
// movement over it) and MouseOut when it leaves. Set TrackObject to the
// window to watch; nothing else is needed. Events of the window are only
// watched, never taken from it.
#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace controls {

class clsTrackMouse : public QObject {
 public:
  clsTrackMouse() = default;
  ~clsTrackMouse() override;
  clsTrackMouse(const clsTrackMouse&) = delete;
  clsTrackMouse& operator=(const clsTrackMouse&) = delete;

  // Start and stop watching the window kept in TrackObject (nothing without
  // one); starting again while on changes nothing. Both results are always
  // false, as callers have never used them.
  bool StartTracking();
  bool StopTracking();

  QWidget* TrackObject() const { return object_; }
  // Another window (or none, nullptr) stops the watch of the old one; a
  // window starts its own at once. A window destroyed while watched ends
  // the watch by itself.
  void setTrackObject(QWidget* window);

  bool Tracking() const { return tracking_ && object_; }

  std::function<void()> MouseOver;
  std::function<void()> MouseOut;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> object_;
  bool tracking_ = false;
};

}  // namespace controls
