// Helpers of the ticker tests: the queue as (Message, Type) pairs, and the
// ticks of a whole display.
#pragma once
#include <QStringList>

#include "player/ticker/Ticker.h"
#include "player/window/frmPlayer.h"

namespace player_test {

inline QStringList QueueTexts(player::frmPlayer& frm) {
  QStringList rows;
  for (int i = 1; i <= frm.lvwMessages.ListItems.Count(); ++i)
    rows << frm.lvwMessages.ListItems(i).Text() + ":" + frm.lvwMessages.ListItems(i).SubItems(1) + "/" +
                frm.lvwMessages.ListItems(i).SubItems(2);
  return rows;
}

inline player::ticker::MessageArgs Simple(const QString& text, int priority, int wait = 5) {
  return {text, QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), priority, wait, false};
}

// Ticks until the display on show ends (at most `limit` ticks); the ticks taken.
inline int TicksToEnd(player::frmPlayer& frm, int limit = 10000) {
  int ticks = 0;
  while (frm.bScrollMessage && ticks < limit) {
    player::ticker::TimerMessages_Timer(frm);
    ++ticks;
  }
  return ticks;
}

}  // namespace player_test
