#include "platform/controls/TextBox.h"

#include <QKeyEvent>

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

}  // namespace controls
