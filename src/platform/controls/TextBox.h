// A text box, one line unless made MultiLine. Change runs whenever the text
// changes, typed or set by code; the key events are those of KeyEvents.h;
// Click follows a left button released over the box. MaxLength 0 means no
// limit; a Locked box shows and selects its text but cannot be edited.
// ForeColor and BackColor are the colours the box paints its text and its
// ground in.
//
// A MultiLine box holds several lines with a vertical scroll bar, Enter
// starting a new line. Its Text has one LF at each line break, however the
// break came in (typed, pasted or set by code as CR LF, CR, LF, U+2028 or
// U+2029).
#pragma once
#include <QLineEdit>
#include <QPointer>

#include "platform/controls/Control.h"
#include "platform/controls/KeyEvents.h"
#include "platform/controls/MouseEvents.h"

class QPlainTextEdit;

namespace controls {

class TextBox : public Control<QLineEdit>, public KeyEvents {
 public:
  explicit TextBox(QWidget* parent = nullptr);

  QString Text() const;
  void setText(const QString& text);
  bool MultiLine() const { return !lines_.isNull(); }
  // Set once, while the window is built.
  void setMultiLine(bool on);
  int MaxLength() const { return maxLength_; }
  void setMaxLength(int length);
  bool Locked() const { return isReadOnly(); }
  void setLocked(bool locked) { setReadOnly(locked); }
  // The selection, in characters of Text: where it starts (the caret when
  // nothing is selected) and how long it is. Setting the start moves the
  // caret there with nothing selected; setting the length then selects that
  // many characters from it.
  int SelStart() const;
  int SelLength() const;
  void setSelStart(int start);
  void setSelLength(int length);
  // Puts `text` in place of the selection (at the caret when nothing is
  // selected), line breaks as setText takes them, and leaves the caret
  // after it. The rest of the text stays as it is: a log whose newest line
  // goes on top grows by one line at a time, however long it is.
  void setSelText(const QString& text);

  // The width, in twips, at which a one-line box shows `text` whole in its
  // font, frame and margins included.
  double WidthFor(const QString& text) const;

  long ForeColor() const;
  void setForeColor(long color);
  long BackColor() const;
  void setBackColor(long color);

  ClickHandler Change;
  ClickHandler Click;
  ClickHandler GotFocus;
  ClickHandler LostFocus;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // A MultiLine box's keys and focus, which its lines' editor takes.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The length of Text, without making it.
  int TextLength() const;

  int maxLength_ = 0;
  QPointer<QPlainTextEdit> lines_;
};

}  // namespace controls
