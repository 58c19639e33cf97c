// A text box of several lines: Enter starts a new line, and the text holds
// each line break as CR LF, as the DJ's notes are stored. Change runs
// whenever the text changes, typed or set by code.
#pragma once
#include <QPlainTextEdit>

#include "platform/controls/Control.h"
#include "platform/controls/MouseEvents.h"

namespace controls {

class MultiLineTextBox : public Control<QPlainTextEdit> {
 public:
  explicit MultiLineTextBox(QWidget* parent = nullptr);

  QString Text() const;
  void setText(const QString& text);
  // The caret after the last character, nothing selected.
  void CaretToEnd();
  // The caret's line selected whole (Home, then Shift+End), so that the
  // first key typed replaces it.
  void SelectCaretLine();

  ClickHandler Change;
  ClickHandler GotFocus;
  ClickHandler LostFocus;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace controls
