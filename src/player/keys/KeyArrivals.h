// The state each key press found when it came to the program. Qt offers a
// press first as a ShortcutOverride to the focused control and only then as
// the press itself; an open drop-down list picks its row at the first, and
// the pick may move the focus (clearing the text-focus mark with it) before
// the press is delivered. The key map judges the press by what it found.
#pragma once
#include <QtGlobal>
#include <vector>

#include "player/keys/KeyMap.h"

class QKeyEvent;

namespace modWinHook {

class KeyArrivals {
 public:
  // A press announced by its ShortcutOverride, finding `state`.
  void Announced(const QKeyEvent& shortcutOverride, const KeyState& state);
  // What the press found when it was announced; `now` for a press that came
  // unannounced.
  KeyState Found(const QKeyEvent& press, const KeyState& now);

 private:
  struct Arrival {
    quint64 timestamp;
    int key;
    Qt::KeyboardModifiers modifiers;
    KeyState state;
  };
  // Presses announced and not yet delivered, latest last: an action that
  // lets waiting events run may see further keys arrive before its own
  // press is delivered, and a press taken as a shortcut never is.
  std::vector<Arrival> waiting_;
};

}  // namespace modWinHook
