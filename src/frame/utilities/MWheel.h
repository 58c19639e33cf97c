// The mouse-wheel control: while enabled, it takes the wheel away from the
// watched window (a song list) and raises WheelScroll for each wheel turn
// over it instead, so a turn moves the visible list's selection rather than
// scrolling the view. The watched window is set with hWndCapture while the
// control is disabled:  DisableWheel(); sethWndCapture(list); EnableWheel();
#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace modWheel {
// The low and the high 16 bits of a 32-bit value, as signed 16-bit numbers.
std::int16_t LoWord(std::int32_t value);
std::int16_t HiWord(std::int32_t value);
}  // namespace modWheel

class MWheel : public QObject {
 public:
  // Shift: the key-state flags (1 left button, 2 right button, 4 Shift,
  // 8 Ctrl, 16 middle button); zDelta: 120 a notch, positive away from the
  // user; X, Y: the cursor in screen pixels.
  using WheelScrollHandler = std::function<void(std::int16_t& Shift, std::int16_t& zDelta, float& X, float& Y)>;

  explicit MWheel(QObject* parent = nullptr) : QObject(parent) {}
  ~MWheel() override { DisableWheel(); }

  QWidget* hWndCapture() const { return capture_; }
  void sethWndCapture(QWidget* window) { capture_ = window; }

  void EnableWheel();
  void DisableWheel();
  bool Hooked() const { return !hooked_.isNull(); }

  WheelScrollHandler WheelScroll;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void hook(QWidget* window);
  void unhook();

  QPointer<QWidget> capture_;
  QPointer<QWidget> hooked_;  // the window whose wheel is taken now
  bool enabled_ = false;
};
