#include "frame/utilities/MWheel.h"

#include <QAbstractScrollArea>
#include <QWheelEvent>

namespace modWheel {
std::int16_t LoWord(std::int32_t value) { return static_cast<std::int16_t>(value & 0xFFFF); }
std::int16_t HiWord(std::int32_t value) { return static_cast<std::int16_t>((value >> 16) & 0xFFFF); }
}  // namespace modWheel

namespace {

// The key-state flags a wheel message carried.
std::int16_t KeyState(const QWheelEvent& e) {
  std::int16_t flags = 0;
  if (e.buttons() & Qt::LeftButton) flags |= 0x1;
  if (e.buttons() & Qt::RightButton) flags |= 0x2;
  if (e.modifiers() & Qt::ShiftModifier) flags |= 0x4;
  if (e.modifiers() & Qt::ControlModifier) flags |= 0x8;
  if (e.buttons() & Qt::MiddleButton) flags |= 0x10;
  return flags;
}

// A scrolling view gets its wheel on its viewport, not on itself.
QWidget* WheelReceiver(QWidget* window) {
  if (auto* area = qobject_cast<QAbstractScrollArea*>(window)) return area->viewport();
  return window;
}

}  // namespace

void MWheel::EnableWheel() {
  if (!capture_) return;
  enabled_ = true;
  hook(capture_);
}

void MWheel::DisableWheel() {
  if (!capture_ || !enabled_) return;
  unhook();
  enabled_ = false;
}

// Installed once: a second EnableWheel changes nothing, even for another window.
void MWheel::hook(QWidget* window) {
  if (hooked_) return;
  hooked_ = window;
  WheelReceiver(window)->installEventFilter(this);
}

void MWheel::unhook() {
  if (!hooked_) return;
  WheelReceiver(hooked_)->removeEventFilter(this);
  hooked_ = nullptr;
}

bool MWheel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Wheel || !hooked_ || watched != WheelReceiver(hooked_))
    return QObject::eventFilter(watched, event);
  const auto& wheel = static_cast<const QWheelEvent&>(*event);
  std::int16_t shift = KeyState(wheel);
  std::int16_t delta = static_cast<std::int16_t>(wheel.angleDelta().y());
  float x = static_cast<float>(wheel.globalPosition().x());
  float y = static_cast<float>(wheel.globalPosition().y());
  if (WheelScroll) WheelScroll(shift, delta, x, y);
  return true;  // the list does not scroll by itself
}
