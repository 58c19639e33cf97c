/*
 * Wraps QCheckBox with an integer value that raises an error for out-of-range input and fires
 * Click only on a real change, plus focus callbacks.
 */
#include "platform/controls/CheckBox.h"

#include "platform/controls/ControlErrors.h"

namespace controls {

CheckBox::CheckBox(QWidget* parent) : Control<QCheckBox>(parent) {}

void CheckBox::setValue(int value) {
  if (value < vbUnchecked || value > vbGrayed) RaiseInvalidPropertyValue();
  // Setting the same value changes nothing and fires no Click, so setting Checked twice fires
  // Click once.
  if (value == value_) return;
  value_ = value;
  setCheckState(value == vbChecked  ? Qt::Checked
                : value == vbGrayed ? Qt::PartiallyChecked
                                    : Qt::Unchecked);
  if (Click) Click();
}

void CheckBox::focusInEvent(QFocusEvent* event) {
  QCheckBox::focusInEvent(event);
  if (GotFocus) GotFocus();
}

void CheckBox::focusOutEvent(QFocusEvent* event) {
  QCheckBox::focusOutEvent(event);
  if (LostFocus) LostFocus();
}

void CheckBox::nextCheckState() {
  // The DJ's click: QCheckBox's own cycling would pass through greyed.
  setValue(value_ == vbChecked ? vbUnchecked : vbChecked);
}

}  // namespace controls
