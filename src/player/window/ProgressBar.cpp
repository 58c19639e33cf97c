/*
 * Range-checks the meter's value and paints it as a bar that fills from the bottom in proportion
 * to Value within Min..Max.
 */
#include "player/window/ProgressBar.h"

#include <QPainter>

#include "platform/controls/ControlErrors.h"
#include "platform/pictures/PictureArt.h"

namespace player {

void ProgressBar::setValue(int value) {
  if (value < min_ || value > max_) controls::RaiseInvalidPropertyValue();
  value_ = value;
  update();
}

void ProgressBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.fillRect(rect(), pictures::palette::kFaceBottom);
  const double range = max_ - min_;
  // Max <= Min draws no fill; Min 0, Max 255, Value 51 lights a fifth of the inner height.
  const double share = range > 0 ? (value_ - min_) / range : 0;
  const double lit = (area.height() - 2) * share;
  p.fillRect(QRectF(area.left() + 1, area.bottom() - 1 - lit, area.width() - 2, lit), pictures::palette::kAccent);
  p.setPen(pictures::palette::kEdge);
  p.drawRect(area);
}

}  // namespace player
