/*
 * Wraps a plain-text editor whose text is read and written with CR LF breaks while the editor
 * holds LF, and forwards text and focus changes to Change, GotFocus and LostFocus when they are
 * set.
 */
#include "platform/controls/MultiLineTextBox.h"

#include <QTextCursor>

namespace controls {

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : Control<QPlainTextEdit>(parent) {
  setTabChangesFocus(true);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (Change) Change();
  });
}

QString MultiLineTextBox::Text() const {
  // E.g. editor text "a\nb" reads back as "a\r\nb".
  return toPlainText().replace(QChar('\n'), QStringLiteral("\r\n"));
}

void MultiLineTextBox::setText(const QString& text) {
  setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void MultiLineTextBox::CaretToEnd() { moveCursor(QTextCursor::End); }

void MultiLineTextBox::SelectCaretLine() {
  moveCursor(QTextCursor::StartOfLine);
  moveCursor(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
}

void MultiLineTextBox::focusInEvent(QFocusEvent* event) {
  // The base runs first, so GotFocus sees the editor already focused.
  QPlainTextEdit::focusInEvent(event);
  if (GotFocus) GotFocus();
}

void MultiLineTextBox::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  if (LostFocus) LostFocus();
}

}  // namespace controls
