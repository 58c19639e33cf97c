#include "platform/controls/ComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/controls/ControlErrors.h"

namespace controls {

ComboBox::ComboBox(QWidget* parent, int style) : Control<QComboBox>(parent) {
  setEditable(style == vbComboDropdown);
  setInsertPolicy(QComboBox::NoInsert);
  // `activated` comes only from the DJ's choice, never from code.
  connect(this, &QComboBox::activated, this, [this] {
    if (Click) Click();
  });
  if (QLineEdit* edit = lineEdit()) {
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, [this] {
      if (Change) Change();
    });
  }
  view()->installEventFilter(this);
}

void ComboBox::AddItem(const QString& item, int index) {
  if (index < -1 || index > count()) RaiseInvalidArrayIndex();
  const int selected = currentIndex();
  const QString typed = currentText();
  if (index == -1) {
    addItem(item);
  } else {
    insertItem(index, item);
  }
  // Adding to an empty box must not select the new item.
  if (selected == -1 && currentIndex() != -1) {
    setCurrentIndex(-1);
    if (isEditable()) setEditText(typed);
  }
}

void ComboBox::RemoveItem(int index) {
  if (index < 0 || index >= count()) RaiseInvalidArrayIndex();
  removeItem(index);
}

QString ComboBox::List(int index) const {
  if (index == -1) return isEditable() ? currentText() : QString();
  if (index < 0 || index >= count()) RaiseInvalidArrayIndex();
  return itemText(index);
}

void ComboBox::Clear() {
  clear();
  if (isEditable()) clearEditText();
}

void ComboBox::setListIndex(int index) {
  if (index < -1 || index >= count()) RaiseInvalidPropertyValue();
  setCurrentIndex(index);
  if (index >= 0 && Click) Click();
}

void ComboBox::setText(const QString& text) {
  if (isEditable()) {
    setEditText(text);
    return;
  }
  const int found = findText(text, Qt::MatchFixedString);
  if (found < 0)
    throw platform::VbError(kErrTextReadOnly, QStringLiteral("'Text' property is read-only"));
  setCurrentIndex(found);
}

// Runs the key handlers; true when they took the key.
bool ComboBox::handleKeyPress(QKeyEvent* event) {
  const Outcome outcome = dispatchKeyPress(*event);
  if (outcome.typed > 0 && lineEdit()) lineEdit()->insert(QString(QChar(outcome.typed)));
  return outcome.swallowed;
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
  if (handleKeyPress(event)) return event->accept();
  QComboBox::keyPressEvent(event);
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
  // Enter picks a row of the open list before its press is delivered, and
  // the press then comes to the list just closed: it was typed into the box.
  const bool closedList = watched == view() && !view()->isVisible();
  if (watched == lineEdit() || closedList) {
    if (event->type() == QEvent::KeyPress) return handleKeyPress(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::KeyRelease) return dispatchKeyRelease(*static_cast<QKeyEvent*>(event));
  }
  return QComboBox::eventFilter(watched, event);
}

void ComboBox::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  if (event->reason() != Qt::PopupFocusReason && GotFocus) GotFocus();
}

// Qt moves the focus into the drop-down list when it opens, the first time
// for an ordinary reason rather than the pop-up's; the box keeps the keys
// all the same, for its list hands them back when it closes.
void ComboBox::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  if (event->reason() == Qt::PopupFocusReason || FocusInOwnList()) return;
  if (LostFocus) LostFocus();
}

bool ComboBox::FocusInOwnList() const {
  const QWidget* focused = QApplication::focusWidget();
  return focused && focused->window() == view()->window();
}

void ComboBox::keyReleaseEvent(QKeyEvent* event) {
  if (dispatchKeyRelease(*event)) return event->accept();
  QComboBox::keyReleaseEvent(event);
}

}  // namespace controls
