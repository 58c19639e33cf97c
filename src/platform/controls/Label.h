// A label: a caption drawn as plain text (never markup, whatever a tag
// holds), its colours, alignment and font, and the mouse events of
// MouseEvents.h. With AutoSize the label takes the measured size of its
// caption (growing downwards with WordWrap, at its set width).
#pragma once
#include <QWidget>

#include "platform/controls/Control.h"
#include "platform/controls/MouseEvents.h"
#include "platform/controls/VbColor.h"

namespace controls {

enum LabelAlignment : int { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };
enum BackStyle : int { vbTransparent = 0, vbOpaque = 1 };

class Label : public Control<QWidget>, public MouseEvents {
 public:
  explicit Label(QWidget* parent = nullptr);

  const QString& Caption() const { return caption_; }
  void setCaption(const QString& caption);

  long ForeColor() const { return foreColor_; }
  void setForeColor(long color);
  long BackColor() const { return backColor_; }
  void setBackColor(long color);
  int BackStyle() const { return backStyle_; }
  void setBackStyle(int style);
  int Alignment() const { return alignment_; }
  void setAlignment(int alignment);

  // The font by its design name (VbFont.h maps it to an installed family).
  const QString& FontName() const { return fontName_; }
  double FontSize() const { return fontSize_; }
  bool FontBold() const { return fontBold_; }
  void setFont(const QString& name, double points, bool bold);

  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool on);
  bool WordWrap() const { return wordWrap_; }
  void setWordWrap(bool on);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override { mouse(event); }
  void mouseMoveEvent(QMouseEvent* event) override { mouse(event); }
  void mouseReleaseEvent(QMouseEvent* event) override { mouse(event); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { mouse(event); }

 private:
  void mouse(QMouseEvent* event);
  void fit();
  int textFlags() const;

  QString caption_;
  long foreColor_ = SystemColor(18);
  long backColor_ = SystemColor(15);
  int backStyle_ = vbOpaque;
  int alignment_ = vbLeftJustify;
  QString fontName_ = QStringLiteral("MS Sans Serif");
  double fontSize_ = 8;
  bool fontBold_ = false;
  bool autoSize_ = false;
  bool wordWrap_ = false;
};

}  // namespace controls
