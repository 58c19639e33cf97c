// A picture box: shows a picture of an image list on its back colour, takes
// the mouse (MouseEvents.h) and drops (Control.h), and keeps a drawing of its
// own over the picture, the persistent drawing that displays such as the
// progress bars paint with Cls, FillRect, DrawLine and Print.
//
// Coordinates of the mouse events and the drawing are in the box's scale:
// twips from its top-left corner, unless Scale() set a scale of its own
// (a jog wheel sets its origin at the centre with y pointing up).
#pragma once
#include <QImage>
#include <QWidget>

#include "platform/controls/Control.h"
#include "platform/controls/MouseEvents.h"
#include "platform/controls/VbColor.h"
#include "platform/pictures/Picture.h"

namespace controls {

class PictureBox : public Control<QWidget>, public MouseEvents {
 public:
  explicit PictureBox(QWidget* parent = nullptr);

  const pictures::Picture& Picture() const { return picture_; }
  void setPicture(const pictures::Picture& picture);

  long BackColor() const { return backColor_; }
  void setBackColor(long color);
  // A transparent box paints no back colour: its picture lies on what its
  // parent shows there (a knob or button on a skin, whose round edges would
  // otherwise show a square of the back colour).
  bool Transparent() const { return transparent_; }
  void setTransparent(bool on);
  long ForeColor() const { return foreColor_; }
  void setForeColor(long color) { foreColor_ = color; }

  // The font of Print and TextWidth, by its design name (VbFont.h).
  const QString& FontName() const { return fontName_; }
  double FontSize() const { return fontSize_; }
  bool FontBold() const { return fontBold_; }
  void setFont(const QString& name, double points, bool bold);

  // With AutoSize the box takes the size of its picture.
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool on);

  // The scale: the inner area runs from (ScaleLeft, ScaleTop) over
  // ScaleWidth by ScaleHeight units (negative runs right-to-left or
  // bottom-to-top). Without a scale of its own it is the box's twips.
  void Scale(double left, double top, double width, double height);
  void ScaleTwips();  // back to twips
  double ScaleLeft() const;
  double ScaleTop() const;
  double ScaleWidth() const;
  double ScaleHeight() const;

  // The persistent drawing, in the box's scale.
  void Cls();  // clears the drawing; CurrentX, CurrentY go to the scale's origin
  void FillRect(double x1, double y1, double x2, double y2, long color);
  void DrawLine(double x1, double y1, double x2, double y2, long color);
  void Print(const QString& text);
  // Copies `image` into the drawing with its top-left corner at pixel
  // (x, y), replacing what was there (a block copy; the caller composes).
  void PaintImage(int x, int y, const QImage& image);  // at (CurrentX, CurrentY) in ForeColor and the box's font
  double TextWidth(const QString& text) const;
  double TextHeight(const QString& text) const;
  double CurrentX = 0;
  double CurrentY = 0;
  void Refresh() { update(); }
  // Counts the changes to the drawing, so that a display can tell that
  // what it drew last is still what the box shows.
  quint64 DrawingSerial() const { return drawingSerial_; }

  // What the box shows now, for tests and screenshots.
  QImage Snapshot();

 protected:
  QPointF toScale(QPointF pixels) const override;
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override { mouse(event); }
  void mouseMoveEvent(QMouseEvent* event) override { mouse(event); }
  void mouseReleaseEvent(QMouseEvent* event) override { mouse(event); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { mouse(event); }

 private:
  void mouse(QMouseEvent* event);
  QImage& surface();
  QPointF toPixels(double x, double y) const;
  double xUnitsPerPixel() const;
  double yUnitsPerPixel() const;

  pictures::Picture picture_;
  long backColor_ = SystemColor(15);
  long foreColor_ = SystemColor(18);
  QString fontName_ = QStringLiteral("MS Sans Serif");
  double fontSize_ = 8;
  bool fontBold_ = false;
  bool autoSize_ = false;
  bool transparent_ = false;
  bool ownScale_ = false;
  double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
  QImage drawing_;  // transparent, the box's size in pixels
  quint64 drawingSerial_ = 0;
};

}  // namespace controls
