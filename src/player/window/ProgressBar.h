// A level meter in the place of the platform's progress-bar control: Min,
// Max and Value, drawn as a vertical bar that fills from the bottom in the
// accent colour, on the dark face of the window.
#pragma once
#include <QWidget>

#include "platform/controls/Control.h"

namespace player {

class ProgressBar : public controls::Control<QWidget> {
 public:
  explicit ProgressBar(QWidget* parent = nullptr) : Control<QWidget>(parent) {}

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Value() const { return value_; }
  void setMin(int min) { min_ = min; update(); }
  void setMax(int max) { max_ = max; update(); }
  // A value outside Min..Max raises error 380, as the control did.
  void setValue(int value);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int min_ = 0;
  int max_ = 255;
  int value_ = 0;
};

}  // namespace player
