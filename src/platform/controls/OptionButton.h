// An option button: one of a group of exclusive choices. The buttons of one
// container form a group, so a window puts each pair on a strip of its own.
// Value is true for the chosen button; choosing one clears the others of its
// group, whether the DJ clicks it or code sets Value.
#pragma once
#include <QRadioButton>

#include "platform/controls/Control.h"

namespace controls {

class OptionButton : public Control<QRadioButton> {
 public:
  explicit OptionButton(QWidget* parent = nullptr) : Control<QRadioButton>(parent) {}

  bool Value() const { return isChecked(); }
  // Setting false clears this button alone (the group may then have no choice).
  void setValue(bool on);
  QString Caption() const { return text(); }
  void setCaption(const QString& caption) { setText(caption); }
};

}  // namespace controls
