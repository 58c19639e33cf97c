#include "player/keys/KeyboardHook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>
#include <memory>

#include "frame/Messages.h"
#include "platform/ProgramState.h"
#include "platform/VbError.h"
#include "player/keys/CommandMode.h"
#include "player/keys/KeyActions.h"
#include "player/keys/KeyMap.h"
#include "player/window/PlayerVariables.h"
#include "player/window/frmPlayer.h"

namespace modWinHook {
namespace {

// The stand-by window is a top-level window of its own named "frmStandby".
bool StandbyShown() {
  const auto tops = QApplication::topLevelWidgets();
  return std::any_of(tops.begin(), tops.end(),
                     [](QWidget* w) { return w->objectName() == u"frmStandby" && w->isVisible(); });
}

// A key event reaches the application's filters once for each widget it is
// offered to (the focused control, then its parents while they ignore it).
// The filter acts on its first delivery only.
struct Delivery {
  const QEvent* event = nullptr;
  QEvent::Type type = QEvent::None;
  int key = 0;
  QPointer<QObject> receiver;

  bool SameEventFurtherUp(const QKeyEvent& e, QObject* obj) const {
    if (&e != event || e.type() != type || e.key() != key || !receiver) return false;
    auto* below = qobject_cast<QWidget*>(receiver.data());
    auto* here = qobject_cast<QWidget*>(obj);
    return below && here && here != below && here->isAncestorOf(below);
  }
};

class KeyFilter : public QObject {
 public:
  explicit KeyFilter(player::frmPlayer& frm) : frm_(&frm) {}

 protected:
  bool eventFilter(QObject* obj, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto& key = static_cast<QKeyEvent&>(*event);
    if (last_.SameEventFurtherUp(key, obj)) {
      last_.receiver = obj;
      return false;
    }
    last_ = {event, event->type(), key.key(), obj};
    if (!frm_ || QApplication::activeWindow() != frm_.data() || StandbyShown()) return false;
    if (const auto mapped = FromQt(key)) Handle(*mapped);
    return false;  // the focused control gets every key too
  }

 private:
  // Every error of an action is shown in the ticker; the key still goes on.
  void Handle(const KeyEvent& mapped) {
    player::frmPlayer& frm = *frm_;
    try {
      KeyState state;
      state.commandMode = frm.bCommandMode;
      state.searchFocus = frm.bSearchFocus;
      state.searching = frm.bSearching;
      state.windowVisible = frm.isVisible();
      const KeyDecision decision = Decide(mapped, state);
      RunKeyAction(frm, decision, mapped);
    } catch (const platform::VbError& err) {
      ShowHookError(frm, err.Description, err.Number);
    } catch (const std::exception& err) {
      ShowHookError(frm, QString::fromLocal8Bit(err.what()), 0);
    }
  }

  QPointer<player::frmPlayer> frm_;
  Delivery last_;
};

std::unique_ptr<KeyFilter> filter;
const bool registered = platform::OnResetProgramState([] { filter.reset(); });

}  // namespace

void InstallKeyboardHook(player::frmPlayer& frm) {
  if (filter) return;
  filter = std::make_unique<KeyFilter>(frm);
  qApp->installEventFilter(filter.get());
}

void RemoveKeyboardHook() {
  if (!filter) return;
  qApp->removeEventFilter(filter.get());
  filter.reset();
}

bool KeyboardHookInstalled() { return filter != nullptr; }

void ShowHookError(player::frmPlayer& frm, const QString& description, int number) {
  frame::AddNewMessage(QStringLiteral("Error: ") + description + QStringLiteral("\r\n") + QString::number(number),
                       QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, false);
  PlaceMessage(frm, 2);
}

}  // namespace modWinHook
