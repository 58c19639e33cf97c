#include "platform/TypeAheadGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace platform {

TypeAheadGuard::TypeAheadGuard(QWidget& box) : box_(box) { qApp->installEventFilter(this); }

TypeAheadGuard::~TypeAheadGuard() { qApp->removeEventFilter(this); }

bool TypeAheadGuard::Inside(QObject* watched) const {
  if (watched == &box_) return true;
  if (watched->isWidgetType()) return box_.isAncestorOf(static_cast<QWidget*>(watched));
  // The box's own window, which hands the input on to its widgets.
  return watched == box_.windowHandle();
}

bool TypeAheadGuard::Settled() const { return shown_.isValid() && shown_.elapsed() >= kSettleMs; }

// A held key repeats as a release and a press at one instant. The toolkit
// marks such pairs only when the press has already arrived as it reads the
// release; a loaded machine may deliver the press a moment later, unmarked.
// (Keys made up inside the program carry no time.)
bool TypeAheadGuard::Repeat(const QKeyEvent& key) const {
  if (key.isAutoRepeat()) return true;
  return key.type() != QEvent::KeyRelease && key.timestamp() != 0 && key.key() == lastRelease_.key &&
         key.timestamp() == lastRelease_.time;
}

bool TypeAheadGuard::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &box_ && event->type() == QEvent::Show) shown_.start();
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride: {
      const auto* key = static_cast<QKeyEvent*>(event);
      const bool inside = Inside(watched);
      const bool unmeant = inside && (Repeat(*key) || !Settled());
      // Taken wherever it goes: a repeat's release may still reach the
      // window the box came up over while its press reaches the box.
      if (event->type() == QEvent::KeyRelease) lastRelease_ = {key->key(), key->timestamp()};
      if (!inside) return false;
      // A key the box takes for itself is no shortcut of its buttons either.
      if (unmeant && event->type() == QEvent::ShortcutOverride) event->accept();
      return unmeant;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
      return Inside(watched) && !Settled();
    default:
      return false;
  }
}

}  // namespace platform
