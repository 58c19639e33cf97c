#include "platform/controls/TextBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/controls/VbColor.h"

namespace controls {

TextBox::TextBox(QWidget* parent) : Control<QLineEdit>(parent) {
  QLineEdit::setMaxLength(32767);
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (Change) Change();
  });
}

void TextBox::setMaxLength(int length) {
  maxLength_ = std::max(0, length);
  QLineEdit::setMaxLength(maxLength_ == 0 ? 32767 : maxLength_);
}

int TextBox::SelStart() const {
  return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TextBox::SelLength() const { return static_cast<int>(selectedText().size()); }

long TextBox::ForeColor() const { return FromQColor(palette().color(QPalette::Text)); }

void TextBox::setForeColor(long color) {
  QPalette p = palette();
  p.setColor(QPalette::Text, ToQColor(color));
  setPalette(p);
}

long TextBox::BackColor() const { return FromQColor(palette().color(QPalette::Base)); }

void TextBox::setBackColor(long color) {
  QPalette p = palette();
  p.setColor(QPalette::Base, ToQColor(color));
  setPalette(p);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  const Outcome outcome = dispatchKeyPress(*event);
  if (outcome.typed > 0 && !isReadOnly()) insert(QString(QChar(outcome.typed)));
  if (outcome.swallowed) return event->accept();
  QLineEdit::keyPressEvent(event);
}

void TextBox::keyReleaseEvent(QKeyEvent* event) {
  if (dispatchKeyRelease(*event)) return event->accept();
  QLineEdit::keyReleaseEvent(event);
}

void TextBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (GotFocus) GotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (LostFocus) LostFocus();
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (Click && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Click();
}

}  // namespace controls
