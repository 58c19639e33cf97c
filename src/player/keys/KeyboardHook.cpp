#include "player/keys/KeyboardHook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>
#include <memory>

#include "frame/Messages.h"
#include "platform/Application.h"
#include "platform/ProgramState.h"
#include "platform/VbError.h"
#include "player/keys/CommandMode.h"
#include "player/keys/KeyArrivals.h"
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

// Shows an error of a key's action in the ticker: "Error: ", the
// description, a line break and the error number.
void ShowHookError(player::frmPlayer& frm, const QString& description, int number) {
  frame::AddNewMessage(QStringLiteral("Error: ") + description + QStringLiteral("\r\n") + QString::number(number),
                       QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, false);
  PlaceMessage(frm, 2);
}

class KeyFilter : public QObject {
 public:
  explicit KeyFilter(player::frmPlayer& frm) : frm_(&frm) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    // One action per key: Qt offers the event to the window, then to the
    // focused control and its parents.
    if (!frm_ || !platform::FirstOfferOfKey(*event)) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (type == QEvent::ShortcutOverride) {
      arrivals_.Announced(key, Now());
      return false;
    }
    const KeyState state = type == QEvent::KeyPress ? arrivals_.Found(key, Now()) : Now();
    if (QApplication::activeWindow() != frm_.data() || StandbyShown()) return false;
    if (const auto mapped = FromQt(key)) Handle(*mapped, state);
    return false;  // the focused control gets every key too
  }

 private:
  KeyState Now() const {
    KeyState state;
    state.commandMode = frm_->bCommandMode;
    state.searchFocus = frm_->bSearchFocus;
    state.searching = frm_->bSearching;
    state.windowVisible = frm_->isVisible();
    return state;
  }

  // Every error of an action is shown in the ticker; the key still goes on.
  void Handle(const KeyEvent& mapped, const KeyState& state) {
    player::frmPlayer& frm = *frm_;
    try {
      RunKeyAction(frm, Decide(mapped, state), mapped);
    } catch (const platform::VbError& err) {
      ShowHookError(frm, err.Description, err.Number);
    } catch (const std::exception& err) {
      ShowHookError(frm, QString::fromLocal8Bit(err.what()), 0);
    }
  }

  KeyArrivals arrivals_;
  QPointer<player::frmPlayer> frm_;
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

}  // namespace modWinHook
