#include "platform/controls/Label.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "platform/controls/VbFont.h"

namespace controls {
namespace {

// A caption breaks its lines at CR LF, at a lone CR and at a lone LF, as
// the captions written for the original labels expect.
QString Lines(const QString& caption) {
  QString text = caption;
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace

Label::Label(QWidget* parent) : Control<QWidget>(parent) {
  setMouseTracking(true);
  QWidget::setFont(VbFont(fontName_, fontSize_, fontBold_));
}

void Label::setCaption(const QString& caption) {
  caption_ = caption;
  fit();
  update();
}

void Label::setForeColor(long color) {
  foreColor_ = color;
  update();
}

void Label::setBackColor(long color) {
  backColor_ = color;
  update();
}

void Label::setBackStyle(int style) {
  backStyle_ = style == vbTransparent ? vbTransparent : vbOpaque;
  update();
}

void Label::setAlignment(int alignment) {
  alignment_ = alignment;
  update();
}

void Label::setFont(const QString& name, double points, bool bold) {
  fontName_ = name;
  fontSize_ = points;
  fontBold_ = bold;
  QWidget::setFont(VbFont(name, points, bold));
  fit();
  update();
}

void Label::setAutoSize(bool on) {
  autoSize_ = on;
  fit();
}

void Label::setWordWrap(bool on) {
  wordWrap_ = on;
  fit();
  update();
}

int Label::textFlags() const {
  const int horizontal = alignment_ == vbRightJustify ? Qt::AlignRight
                         : alignment_ == vbCenter     ? Qt::AlignHCenter
                                                      : Qt::AlignLeft;
  return horizontal | Qt::AlignTop | (wordWrap_ ? Qt::TextWordWrap : 0);
}

// The size is the one the caption's lines take as paintEvent lays them out:
// lines stand further apart than the font's height in many fonts and
// sizes, and a size counted in font heights would cut off the last line.
void Label::fit() {
  if (!autoSize_) return;
  const QFontMetrics metrics(font());
  const int wide = wordWrap_ ? std::max(1, width()) : 100000;
  const QRect needed = metrics.boundingRect(QRect(0, 0, wide, 100000), textFlags(), Lines(caption_));
  const int high = std::max(needed.height(), metrics.height());
  if (wordWrap_) {
    setSizeFromPixels(QSize(wide, high));
  } else {
    int widest = 0;
    for (const QString& line : Lines(caption_).split(QLatin1Char('\n')))
      widest = std::max(widest, metrics.horizontalAdvance(line));
    setSizeFromPixels(QSize(widest, high));
  }
}

void Label::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (backStyle_ == vbOpaque) painter.fillRect(rect(), ToQColor(backColor_));
  painter.setPen(ToQColor(foreColor_));
  painter.setFont(font());
  // drawText never interprets markup: a caption shows exactly as it reads.
  painter.drawText(rect(), textFlags(), Lines(caption_));
}

void Label::mouse(QMouseEvent* event) {
  dispatchMouse(*event, toScale(event->position()), rect().contains(event->position().toPoint()));
}

}  // namespace controls
