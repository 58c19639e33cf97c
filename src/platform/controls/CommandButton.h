// A push button. Click runs when it is pressed (by the mouse, the space bar,
// or when code calls Press()). The Default button of a window is pressed
// by Enter, its Cancel button by Escape.
#pragma once
#include <QPushButton>

#include "platform/controls/Control.h"
#include "platform/controls/MouseEvents.h"

class QShortcut;

namespace controls {

class CommandButton : public Control<QPushButton> {
 public:
  explicit CommandButton(QWidget* parent = nullptr);

  QString Caption() const { return text(); }
  void setCaption(const QString& caption) { setText(caption); }
  bool Default() const { return enterKey_ != nullptr; }
  void setDefault(bool on);
  bool Cancel() const { return escapeKey_ != nullptr; }
  void setCancel(bool on);
  // Presses the button as a click would (nothing when it is disabled).
  void Press();

  ClickHandler Click;

 private:
  QShortcut* enterKey_ = nullptr;
  QShortcut* escapeKey_ = nullptr;
  QShortcut* keypadEnterKey_ = nullptr;
};

}  // namespace controls
