/*
 * A one-line edit that, made MultiLine, lays a plain-text editor, lines_, over itself. Each text
 * and selection member checks lines_ and works on whichever editor exists. The child's keys, focus
 * and mouse presses come back through eventFilter, so both shapes feed the same handlers. A
 * selection set by code or by GotFocus is kept in offered_. The next left press that finds it
 * unchanged is held in heldPress_ instead of moving the caret, and is replayed only if the mouse
 * drags past the drag distance.
 */
#include "platform/controls/TextBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <utility>

#include "platform/controls/SelectionColors.h"
#include "platform/controls/Twips.h"
#include "platform/controls/VbColor.h"

namespace controls {

TextBox::TextBox(QWidget* parent) : Control<QLineEdit>(parent) {
  // 32767 is the limit given to MaxLength 0 by setMaxLength.
  QLineEdit::setMaxLength(32767);
  QPalette p = palette();
  SetSelectionColors(p);
  setPalette(p);
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (Change) Change();
  });
}

QString TextBox::Text() const { return lines_ ? lines_->toPlainText() : text(); }

namespace {

// `text` with one LF at each line break, as a MultiLine box holds it.
QString WithLineFeeds(const QString& text) {
  static const QRegularExpression breaks(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
  return QString(text).replace(breaks, QStringLiteral("\n"));
}

}  // namespace

void TextBox::setText(const QString& text) {
  if (!lines_) return QLineEdit::setText(text);
  lines_->setPlainText(WithLineFeeds(text));
}

int TextBox::TextLength() const {
  // characterCount includes the closing paragraph separator: "ab" counts 3, giving 2.
  return lines_ ? lines_->document()->characterCount() - 1 : static_cast<int>(text().size());
}

void TextBox::setMultiLine(bool on) {
  if (on == MultiLine()) return;
  if (!on) {
    // The QPointer clears itself on deletion, so MultiLine reads false again.
    delete lines_.data();
    setFocusProxy(nullptr);
    return;
  }
  lines_ = new QPlainTextEdit(this);
  lines_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lines_->setGeometry(rect());
  // Keys and focus arrive at the editor, mouse presses at its viewport, so both are watched.
  lines_->installEventFilter(this);
  lines_->viewport()->installEventFilter(this);
  setFocusProxy(lines_);
  connect(lines_, &QPlainTextEdit::textChanged, this, [this] {
    if (Change) Change();
  });
}

void TextBox::setMaxLength(int length) {
  maxLength_ = std::max(0, length);
  QLineEdit::setMaxLength(maxLength_ == 0 ? 32767 : maxLength_);
}

int TextBox::SelStart() const {
  if (lines_) return lines_->textCursor().selectionStart();
  // A line edit's selectionStart is -1 with nothing selected, so the caret stands in.
  return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TextBox::SelLength() const {
  if (!lines_) return static_cast<int>(selectedText().size());
  const QTextCursor caret = lines_->textCursor();
  return caret.selectionEnd() - caret.selectionStart();
}

void TextBox::setSelStart(int start) {
  start = std::clamp(start, 0, TextLength());
  if (!lines_) return setCursorPosition(start);
  QTextCursor caret = lines_->textCursor();
  caret.setPosition(start);
  lines_->setTextCursor(caret);
}

void TextBox::setSelLength(int length) {
  const int start = SelStart();
  // The end stays between the start and the text's end: "abcdef" with SelStart 4 and length 5
  // selects 2 characters, and a negative length selects none.
  const int end = std::clamp(start + length, start, TextLength());
  if (!lines_) {
    setSelection(start, end - start);
  } else {
    QTextCursor caret = lines_->textCursor();
    caret.setPosition(start);
    caret.setPosition(end, QTextCursor::KeepAnchor);
    lines_->setTextCursor(caret);
  }
  // A zero length offers nothing, as OfferSelection keeps only real selections.
  OfferSelection();
}

void TextBox::setSelText(const QString& text) {
  if (!lines_) return insert(text);
  lines_->insertPlainText(WithLineFeeds(text));
}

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
  // Any key withdraws the offer, so a later click places the caret again.
  offered_.reset();
  const Outcome outcome = dispatchKeyPress(*event);
  // A character dispatchKeyPress hands back is inserted here unless the box is Locked; swallowed
  // then decides whether the line edit sees the key too.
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
  FocusGained();
}

void TextBox::FocusGained() {
  // Only what GotFocus selects is offered: a selection the box had already
  // (a MultiLine box keeps one, a Tab selects) is left to a click as usual.
  const Selection before = CurrentSelection();
  if (GotFocus) GotFocus();
  // Compared by start and length, so GotFocus re-selecting the same range offers nothing.
  if (CurrentSelection() != before) OfferSelection();
}

void TextBox::OfferSelection() {
  const Selection shown = CurrentSelection();
  offered_ = shown.length > 0 ? std::optional(shown) : std::nullopt;
}

// The press of the DJ's click would put the caret in place of the offered
// selection, so it is held back while that selection stands; only a drag
// lets it in, late, to select from where it began.
bool TextBox::HoldsBack(QMouseEvent& event, QWidget& target) {
  if (event.type() == QEvent::MouseButtonPress) {
    // Every press uses up the offer, held or not, so only the first click after it is held back.
    const std::optional<Selection> offered = std::exchange(offered_, std::nullopt);
    if (event.button() != Qt::LeftButton || offered != CurrentSelection()) return false;
    heldPress_.reset(event.clone());
    return true;
  }
  if (event.type() != QEvent::MouseMove || !heldPress_ || !(event.buttons() & Qt::LeftButton)) return false;
  // Moves within the drag distance stay swallowed while the press is held.
  if ((event.position() - heldPress_->position()).manhattanLength() < QApplication::startDragDistance()) return true;
  const std::unique_ptr<QMouseEvent> press = std::move(heldPress_);
  // Pressed inside a selection, the lines' editor would drag the text itself.
  setSelStart(SelStart());
  // The press goes to the widget it was meant for, so the drag selects from where the button went
  // down.
  QCoreApplication::sendEvent(&target, press.get());
  return false;
}

void TextBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (LostFocus) LostFocus();
}

void TextBox::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  if (lines_) lines_->setGeometry(rect());
}

bool TextBox::eventFilter(QObject* watched, QEvent* event) {
  if (lines_ && watched == lines_->viewport()) {
    // A release drops any held press, so a plain click leaves the offered selection standing.
    if (event->type() == QEvent::MouseButtonRelease) heldPress_.reset();
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove) return false;
    return HoldsBack(*static_cast<QMouseEvent*>(event), *lines_->viewport());
  }
  if (watched != lines_) return QLineEdit::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      offered_.reset();
      const Outcome outcome = dispatchKeyPress(*static_cast<QKeyEvent*>(event));
      if (outcome.typed > 0 && !lines_->isReadOnly()) lines_->insertPlainText(QString(QChar(outcome.typed)));
      return outcome.swallowed;
    }
    case QEvent::KeyRelease:
      return dispatchKeyRelease(*static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
      FocusGained();
      return false;
    case QEvent::FocusOut:
      if (LostFocus) LostFocus();
      return false;
    default:
      return false;
  }
}

void TextBox::mousePressEvent(QMouseEvent* event) {
  if (HoldsBack(*event, *this)) return event->accept();
  QLineEdit::mousePressEvent(event);
}

void TextBox::mouseMoveEvent(QMouseEvent* event) {
  if (HoldsBack(*event, *this)) return event->accept();
  QLineEdit::mouseMoveEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
  heldPress_.reset();
  QLineEdit::mouseReleaseEvent(event);
  // Only a left release inside the box raises Click; a drag released outside gives none.
  if (Click && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Click();
}

double TextBox::WidthFor(const QString& text) const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QMargins margins = textMargins();
  // A line edit keeps two pixels free either side of its text, and one more
  // for the caret after the last character.
  const int inner = fontMetrics().horizontalAdvance(text) + 2 * 2 + 1 + margins.left() + margins.right();
  // The style adds the frame around that inner size; a 60-pixel text asks for 65 pixels plus the
  // margins.
  const QSize size = style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, fontMetrics().height()), this);
  return PixelsToTwips(size.width());
}

}  // namespace controls
