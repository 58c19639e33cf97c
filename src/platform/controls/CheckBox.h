// A check box. Value is 0 unchecked, 1 checked, 2 greyed. Click runs when
// the DJ clicks the box and also when code sets Value to a different value,
// as the load relies on to apply stored options; setting the value it
// already has runs nothing. A click on a checked box unchecks it, on any
// other box checks it. GotFocus and LostFocus follow the keyboard focus.
#pragma once
#include <QCheckBox>

#include "platform/controls/Control.h"
#include "platform/controls/MouseEvents.h"

namespace controls {

enum CheckValue : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

class CheckBox : public Control<QCheckBox> {
 public:
  explicit CheckBox(QWidget* parent = nullptr);

  int Value() const { return value_; }
  // Raises error 380 "Invalid property value" for a value other than 0, 1, 2.
  void setValue(int value);
  QString Caption() const { return text(); }
  void setCaption(const QString& caption) { setText(caption); }

  ClickHandler Click;
  ClickHandler GotFocus;
  ClickHandler LostFocus;

 protected:
  void nextCheckState() override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int value_ = vbUnchecked;
};

}  // namespace controls
