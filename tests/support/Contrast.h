// The readability measures of the web's accessibility guidelines (WCAG 2):
// text needs 4.5:1 against what lies behind it, a control's outline 3:1.
#pragma once
#include <QColor>
#include <QImage>
#include <QRect>

namespace testing_support {

// The relative luminance of a colour, 0 (black) to 1 (white).
double Luminance(const QColor& c);
// The contrast ratio of two colours, 1 to 21.
double Contrast(const QColor& a, const QColor& b);
// The colour most pixels of `rect` of `image` show: what a text stands on.
QColor Background(const QImage& image, const QRect& rect);

}  // namespace testing_support
