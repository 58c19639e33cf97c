// A text box, one line unless made MultiLine. Change runs whenever the text
// changes, typed or set by code; the key events are those of KeyEvents.h;
// Click follows a left button released over the box. MaxLength 0 means no
// limit; a Locked box shows and selects its text but cannot be edited.
// ForeColor and BackColor are the colours the box paints its text and its
// ground in.
//
// A selection the box gets without the DJ's hand, taken with the focus (the
// one its GotFocus makes) or set through SelLength, stands through the DJ's
// next click into the box, so that typing replaces it as it does after Tab;
// a drag from that press selects from where it began, and once the DJ's
// hand has been in the box a click places the caret.
//
// A MultiLine box holds several lines with a vertical scroll bar, Enter
// starting a new line. Its Text has one LF at each line break, however the
// break came in (typed, pasted or set by code as CR LF, CR, LF, U+2028 or
// U+2029).
#pragma once
#include <QLineEdit>
#include <QPointer>
#include <memory>
#include <optional>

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
  // many characters from it, for typing over (the DJ's next click keeps it).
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
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct Selection {
    int start, length;
    bool operator==(const Selection&) const = default;
  };
  Selection CurrentSelection() const { return {SelStart(), SelLength()}; }
  // The length of Text, without making it.
  int TextLength() const;
  // Runs GotFocus once the box has the focus.
  void FocusGained();
  // Keeps the selection now shown for the DJ's next click.
  void OfferSelection();
  // True when a mouse event on the text, `target` (the box or its lines'
  // view), is held back to keep an offered selection.
  bool HoldsBack(QMouseEvent& event, QWidget& target);

  int maxLength_ = 0;
  QPointer<QPlainTextEdit> lines_;
  // The selection offered, until the DJ's next key or mouse press.
  std::optional<Selection> offered_;
  // The press of the click that kept it, held back in case it turns into
  // a drag.
  std::unique_ptr<QMouseEvent> heldPress_;
};

}  // namespace controls
