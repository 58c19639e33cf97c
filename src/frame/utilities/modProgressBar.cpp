/*
 * Redraws the whole bar on each call: it clears the box, fills the done and remaining parts,
 * optionally prints the percentage, then refreshes.
 */
#include "frame/utilities/modProgressBar.h"

#include <QString>

#include "platform/controls/PictureBox.h"
#include "platform/pictures/Picture.h"

namespace modProgressBar {

void DrawProgressBar(controls::PictureBox& box, long minimum, long maximum, long value, bool showText,
                     long textColor, long barColor, long backColor, long textPosition, bool prepared) {
  if (!prepared) {
    box.setAutoSize(false);
    box.setPicture(pictures::Picture());
    box.setVisible(true);
  }
  const double sw = box.ScaleWidth();
  const double sh = box.ScaleHeight();
  const double left = box.ScaleLeft();
  const double top = box.ScaleTop();
  // Computed in double so that maximum minus minimum cannot overflow a long. A zero range draws
  // only the background, with the text "0.0%".
  const double range = static_cast<double>(maximum) - static_cast<double>(minimum);
  box.Cls();
  QString text = QStringLiteral("0.0%");
  if (range != 0) {
    // Example: minimum 0, maximum 200 and value 50 give 0.25, the text "25.0%" and a bar a quarter
    // of ScaleWidth wide.
    const double fraction = (static_cast<double>(value) - minimum) / range;
    text = QString::number(fraction * 100.0, 'f', 1) + '%';
    const double x = fraction * sw;
    box.FillRect(left, top, left + x, top + sh, barColor);
    box.FillRect(left + x, top, left + sw, top + sh, backColor);
  } else {
    box.FillRect(left, top, left + sw, top + sh, backColor);
  }
  if (showText) {
    const double width = box.TextWidth(text);
    switch (textPosition) {
      case 2: box.CurrentX = left + sw / 2 - width / 2; break;
      case 1: box.CurrentX = left + sw - width - 1; break;
      case 0: box.CurrentX = left + 1; break;
      // Any other position leaves CurrentX wherever the box already had it.
      default: break;
    }
    box.CurrentY = top + (sh - box.TextHeight(text)) / 2;
    box.setForeColor(textColor);
    box.Print(text);
  }
  box.Refresh();
}

}  // namespace modProgressBar
