/*
 * Connects a push button's clicks to its Click handler and makes Default and Cancel window-wide
 * keys that press it: Enter and keypad Enter shortcuts exist only while it is Default, Escape only
 * while it is Cancel, and Default() and Cancel() test for them.
 */
#include "platform/controls/CommandButton.h"

#include <QShortcut>

namespace controls {
namespace {

// A key that presses `button` while its window is active.
QShortcut* windowKey(CommandButton* button, Qt::Key key) {
  auto* shortcut = new QShortcut(QKeySequence(key), button);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, button, [button] { button->Press(); });
  return shortcut;
}

}  // namespace

CommandButton::CommandButton(QWidget* parent) : Control<QPushButton>(parent) {
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    if (Click) Click();
  });
}

void CommandButton::setDefault(bool on) {
  // Returning on no change keeps a repeated setDefault(true) from adding a second pair of
  // shortcuts.
  if (on == Default()) return;
  if (on) {
    enterKey_ = windowKey(this, Qt::Key_Return);
    keypadEnterKey_ = windowKey(this, Qt::Key_Enter);
  } else {
    delete enterKey_;
    delete keypadEnterKey_;
    enterKey_ = keypadEnterKey_ = nullptr;
  }
  QPushButton::setDefault(on);
}

void CommandButton::setCancel(bool on) {
  if (on == Cancel()) return;
  if (on) {
    escapeKey_ = windowKey(this, Qt::Key_Escape);
  } else {
    delete escapeKey_;
    escapeKey_ = nullptr;
  }
}

void CommandButton::Press() {
  if (isEnabled()) click();
}

}  // namespace controls
