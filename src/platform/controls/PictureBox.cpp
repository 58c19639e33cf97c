/*
 * Paints in three layers: the back colour unless transparent, the picture, then drawing_, a
 * transparent image that the drawing calls paint into. Drawing calls take coordinates in the box's
 * scale, turn them into pixels through toPixels, and move CurrentX and CurrentY. Mouse positions
 * go the other way through toScale before dispatchMouse. Every drawing call bumps drawingSerial_,
 * even one that draws nothing, and reaches drawing_ through surface(), which matches it to the
 * widget's size.
 */
#include "platform/controls/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/controls/VbFont.h"

namespace controls {

PictureBox::PictureBox(QWidget* parent) : Control<QWidget>(parent) {
  setMouseTracking(true);  // MouseMove comes without a button held, too
  // paintEvent covers every pixel with the back colour, so Qt need not clear first; setTransparent
  // turns this off.
  setAttribute(Qt::WA_OpaquePaintEvent);
  QWidget::setFont(VbFont(fontName_, fontSize_, fontBold_));
}

void PictureBox::setFont(const QString& name, double points, bool bold) {
  fontName_ = name;
  fontSize_ = points;
  fontBold_ = bold;
  QWidget::setFont(VbFont(name, points, bold));
}

void PictureBox::setPicture(const pictures::Picture& picture) {
  picture_ = picture;
  if (autoSize_ && !picture_.IsEmpty()) setSizeFromPixels(picture_.Size());
  update();
}

void PictureBox::setBackColor(long color) {
  backColor_ = color;
  update();
}

void PictureBox::setTransparent(bool on) {
  transparent_ = on;
  setAttribute(Qt::WA_OpaquePaintEvent, !on);
  update();
}

void PictureBox::setAutoSize(bool on) {
  autoSize_ = on;
  if (autoSize_ && !picture_.IsEmpty()) setSizeFromPixels(picture_.Size());
}

void PictureBox::Scale(double left, double top, double width, double height) {
  ownScale_ = true;
  scaleLeft_ = left;
  scaleTop_ = top;
  scaleWidth_ = width;
  scaleHeight_ = height;
}

void PictureBox::ScaleTwips() { ownScale_ = false; }

double PictureBox::ScaleLeft() const { return ownScale_ ? scaleLeft_ : 0; }
double PictureBox::ScaleTop() const { return ownScale_ ? scaleTop_ : 0; }
double PictureBox::ScaleWidth() const { return ownScale_ ? scaleWidth_ : PixelsToTwips(width()); }
double PictureBox::ScaleHeight() const {
  return ownScale_ ? scaleHeight_ : PixelsToTwips(height());
}

// Scale units per pixel: Scale(-100, 100, 200, -200) on a 100-pixel box gives 2 across and -2
// down. A zero-sized box falls back to kTwipsPerPixel.
double PictureBox::xUnitsPerPixel() const {
  return width() > 0 ? ScaleWidth() / width() : kTwipsPerPixel;
}
double PictureBox::yUnitsPerPixel() const {
  return height() > 0 ? ScaleHeight() / height() : kTwipsPerPixel;
}

// With that scale, pixel (50, 50) maps to (-100 + 50·2, 100 + 50·(-2)) = (0, 0), the centre.
QPointF PictureBox::toScale(QPointF pixels) const {
  return {ScaleLeft() + pixels.x() * xUnitsPerPixel(), ScaleTop() + pixels.y() * yUnitsPerPixel()};
}

QPointF PictureBox::toPixels(double x, double y) const {
  const double xu = xUnitsPerPixel(), yu = yUnitsPerPixel();
  // A zero unit, from a scale of zero width or height, maps to pixel 0 rather than dividing by it.
  return {xu != 0 ? (x - ScaleLeft()) / xu : 0, yu != 0 ? (y - ScaleTop()) / yu : 0};
}

void PictureBox::Cls() {
  ++drawingSerial_;
  surface().fill(Qt::transparent);
  CurrentX = ScaleLeft();
  CurrentY = ScaleTop();
  update();
}

void PictureBox::FillRect(double x1, double y1, double x2, double y2, long color) {
  ++drawingSerial_;
  if (surface().isNull()) return;
  QPainter painter(&drawing_);
  // normalized() lets corners come in either order, as a flipped scale gives them.
  const QRectF area = QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized();
  // Whole pixels, both corners included, as a filled box was drawn.
  const QRect pixels(QPoint(qRound(area.left()), qRound(area.top())),
                     QPoint(qRound(area.right()), qRound(area.bottom())));
  painter.fillRect(pixels, ToQColor(color));
  CurrentX = x2;
  CurrentY = y2;
}

void PictureBox::DrawLine(double x1, double y1, double x2, double y2, long color) {
  ++drawingSerial_;
  if (surface().isNull()) return;
  QPainter painter(&drawing_);
  painter.setPen(ToQColor(color));
  painter.drawLine(toPixels(x1, y1), toPixels(x2, y2));
  CurrentX = x2;
  CurrentY = y2;
}

void PictureBox::Print(const QString& text) {
  ++drawingSerial_;
  if (surface().isNull()) return;
  QPainter painter(&drawing_);
  painter.setFont(font());
  painter.setPen(ToQColor(foreColor_));
  const QPointF at = toPixels(CurrentX, CurrentY);
  const QFontMetricsF metrics(font());
  // drawText takes the baseline, so adding the ascent puts the text's top at CurrentY.
  painter.drawText(QPointF(at.x(), at.y() + metrics.ascent()), text);
  CurrentY += TextHeight(text);
  CurrentX = ScaleLeft();
}

void PictureBox::PaintImage(int x, int y, const QImage& image) {
  ++drawingSerial_;
  if (surface().isNull()) return;
  QPainter painter(&drawing_);
  // Source mode copies alpha too, so the image's transparent pixels clear the drawing there.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(x, y, image);
  update();
}

double PictureBox::TextWidth(const QString& text) const {
  // abs keeps sizes positive under a scale that runs leftwards or upwards.
  return QFontMetricsF(font()).horizontalAdvance(text) * std::abs(xUnitsPerPixel());
}

double PictureBox::TextHeight(const QString&) const {
  return QFontMetricsF(font()).height() * std::abs(yUnitsPerPixel());
}

QImage PictureBox::Snapshot() { return grab().toImage(); }

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!transparent_) painter.fillRect(rect(), ToQColor(backColor_));
  if (!picture_.IsEmpty()) painter.drawPixmap(0, 0, picture_.Pixmap());
  if (!surface().isNull()) painter.drawImage(0, 0, drawing_);
}

QImage& PictureBox::surface() {
  // Sized here rather than on resize events, which a hidden box never gets;
  // the drawing keeps what it holds where the new size still has room.
  if (drawing_.size() != size()) {
    QImage resized(size(), QImage::Format_ARGB32_Premultiplied);
    resized.fill(Qt::transparent);
    // Old content stays at the top-left; a shrunk box loses its right and bottom edge. A zero size
    // gives a null image, and the drawing calls then return at once.
    if (!drawing_.isNull() && !resized.isNull()) QPainter(&resized).drawImage(0, 0, drawing_);
    drawing_ = resized;
  }
  return drawing_;
}

void PictureBox::mouse(QMouseEvent* event) {
  // inside decides whether a release raises Click.
  dispatchMouse(*event, toScale(event->position()), rect().contains(event->position().toPoint()));
}

}  // namespace controls
