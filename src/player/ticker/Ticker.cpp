/*
 * Routes every message to the ticker. Installing it on the window wires the mouse pause, the
 * message timer and the frame's message sink to the functions here. AddNewMessage then either
 * shows a message at once or inserts a row into lvwMessages for the display to take later. An
 * immediate "Simple" message sets up the display itself, without a row; a deck message goes
 * through LoadPlayerMessage and puts a "MESSAGE" marker row at the head. iMessageRowsShown counts
 * the head rows that belong to what is on show, so that the reset removes those rows and no
 * others.
 */
#include "player/ticker/Ticker.h"

#include <QEvent>
#include <algorithm>
#include <cmath>

#include "frame/Messages.h"
#include "frame/Trap.h"
#include "player/ticker/DeckMessages.h"
#include "player/ticker/StandbyMirror.h"
#include "player/ticker/TextFitting.h"
#include "player/ticker/TickerLooks.h"
#include "player/window/frmPlayer.h"

namespace player::ticker {
namespace {

// A lost release (the window loses the mouse or the focus while the button
// is down on the ticker) must not leave the text standing for good.
class PauseGuard : public QObject {
 public:
  // The guard's object name, by which RemoveTicker finds it among the window's direct children and
  // deletes it.
  static constexpr const char* kName = "tickerPauseGuard";

  // The window is the guard's Qt parent. It watches both the window and the ticker's holder.
  explicit PauseGuard(frmPlayer& frm) : QObject(&frm), frm_(frm) {
    setObjectName(kName);
    frm.installEventFilter(this);
    frm.picMessHolder().installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((watched == &frm_ && (type == QEvent::WindowDeactivate || type == QEvent::FocusOut)) ||
        (watched == &frm_.picMessHolder() && type == QEvent::Hide))
      frm_.bPauseMessage = false;
    // Returns false, so every event still reaches its target; the guard only clears the pause.
    return false;
  }

 private:
  frmPlayer& frm_;
};

void ShowImmediate(frmPlayer& frm, const MessageArgs& m) {
  ColourTexts(frm, m.sSubType == u"Crit" ? kRed : kYellow);
  AlignTexts(frm, m.bAlignCenter);
  frm.bMessageClick = m.bclickable;
  frm.bMessageBlink = m.bBlink;
  frm.bScrollMessage = true;
  // The panel starts one holder-height down, just below the holder's bottom edge, and scrolls up
  // from there. With iScrollTimes 1 of iScrollTimesMax 2, the display lasts two passes.
  frm.picMainMessage().setTop(frm.picMessHolder().Height());
  frm.picMessHolder().show();
  frm.picMainMessage().show();
  frm.lblMessage->setCaption(WordWrapMessage(m.sMessage, static_cast<int>(std::lround(frm.picMessHolder().Width()))));
  frm.lblMessage->setAutoSize(true);
  frm.picMainMessage().setHeight(frm.lblMessage->Height());
  MirrorStart(frm, m.sMessage);
  frm.iScrollTimes = 1;
  frm.iScrollTimesMax = 2;
  ShowLook(frm, kPlainLook);
  // The same look and left edge that ShowLookFor gives a queued "Simple" row.
  frm.picMessHolder().setLeft(225);
  frm.bNoMessage = false;
  frm.bScrollMessage = true;
}

// Runs its steps on the caller's trap rather than on a trap of its own.
void ShowDeckMessage(frmPlayer& frm, frame::Trap& t, const MessageArgs& m) {
  // Only "Player1" and "Player2" reach here, so every type but "Player1" means deck 2.
  const int deck = m.sType == u"Player1" ? 1 : 2;
  t.step([&] { LoadPlayerMessage(frm, deck, m.sType); });
  t.step([&] { frm.bMessageClick = true; });
  t.step([&] { AlignTexts(frm, m.bAlignCenter); });
  t.step([&] { frm.picMainMessage().setTop(frm.picMessHolder().Height()); });
  // Only a marker of either deck gives way; a queued row that happens to
  // read "MESSAGE" is a message of its own and waits for its turn.
  t.step([&] {
    controls::ListView& queue = frm.lvwMessages;
    if (queue.ListItems.Count() > 0 && IsDeckMarker(queue, 1)) {
      queue.ListItems.Remove(1);
      frm.Playlists().ReNumberList(queue);
      // The count of rows on show drops with the removed marker, but never below zero.
      frm.iMessageRowsShown = std::max(0, frm.iMessageRowsShown - 1);
    }
  });
  // The marker goes in front; a queued display it interrupts (the head row
  // on show) leaves with it at the reset, never to come back.
  t.step([&] {
    MessageArgs marker = m;
    marker.sMessage = QStringLiteral("MESSAGE");
    InsertMessageRow(frm.lvwMessages, 1, marker);
    // The new marker counts as shown. The count is kept within the queue's size, so the reset
    // never removes more rows than exist.
    frm.iMessageRowsShown = std::min(frm.iMessageRowsShown + 1, frm.lvwMessages.ListItems.Count());
  });
  t.step([&] {
    // A blinking message leaves bMessageBlink and the colour as the earlier steps left them; any
    // other stops blinking and turns yellow.
    if (m.bBlink) return;
    frm.bMessageBlink = false;
    ColourTexts(frm, kYellow);
  });
}

void Queue(frmPlayer& frm, int position, const MessageArgs& m) {
  InsertMessageRow(frm.lvwMessages, position, m);
  frm.Playlists().ReNumberList(frm.lvwMessages);
  // The idle wait before the next display becomes this row's own wait time, whatever place the row
  // took in the queue.
  frm.iNoMessageMax = m.iWaitTime;
}

}  // namespace

void InstallTicker(frmPlayer& frm) {
  AddMessageColumns(frm.lvwMessages);
  AddMessageColumns(frm.lvwRandomMessages);
  frm.lvwMessages.setName(QStringLiteral("lvwMessages"));
  frm.lvwRandomMessages.setName(QStringLiteral("lvwRandomMessages"));
  // Only the button reaches the handlers; the shift state and the position are dropped.
  frm.lblMessage->MouseDown = [&frm](int Button, int, float, float) { lblMessage_MouseDown(frm, Button); };
  frm.lblMessage->MouseUp = [&frm](int Button, int, float, float) { lblMessage_MouseUp(frm, Button); };
  frm.picMessHolder().MouseDown = [&frm](int Button, int, float, float) { picMessHolder_MouseDown(frm, Button); };
  frm.picMessHolder().MouseUp = [&frm](int Button, int, float, float) { picMessHolder_MouseUp(frm, Button); };
  new PauseGuard(frm);
  frm.TimerMessages.setHandler([&frm] {
    // Ticks during start-up do nothing, and TimerMessages_Timer checks the same flag again.
    if (!frm.bStartup) TimerMessages_Timer(frm);
  });
  // Each frame row becomes MessageArgs in field order: message, type, alignment, clickable,
  // subtype, priority, wait time, blink.
  frame::SetMessageSink([&frm](const frame::MessageRow& row) {
    AddNewMessage(frm, {row.Message, row.Type, row.Alignment, row.Clickable, row.SubType, row.Priority, row.WaitTime,
                        row.Blink});
  });
}

void RemoveTicker(frmPlayer& frm) {
  // With the sink cleared first, frame messages no longer reach a window that is being torn down.
  frame::SetMessageSink(nullptr);
  // The window's controls go next; the guard must not watch them go.
  delete frm.findChild<QObject*>(QString::fromLatin1(PauseGuard::kName), Qt::FindDirectChildrenOnly);
}

void AddNewMessage(frmPlayer& frm, const MessageArgs& m) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("AddNewMessage")};
  switch (m.iPriority) {
    case 1:
      if (m.sType == u"Simple")
        t.step([&] { ShowImmediate(frm, m); });
      else if (m.sType == u"Player1" || m.sType == u"Player2")
        ShowDeckMessage(frm, t, m);
      break;
    case 2:
      // The test is the scroll flag and a non-empty queue, not whether the head row is the one on
      // show. During an immediate "Simple" display with 3 rows queued, the new row still goes in
      // at 2.
      t.step([&] { Queue(frm, frm.lvwMessages.ListItems.Count() > 0 && frm.bScrollMessage ? 2 : 1, m); });
      break;
    case 3:
      // Count + 1 appends: with 3 rows queued, the new row becomes row 4.
      t.step([&] { Queue(frm, frm.lvwMessages.ListItems.Count() + 1, m); });
      break;
    default:
      break;
  }
}

void AddNewBasicMessage(frmPlayer& frm, const QString& sMessage) {
  // In MessageArgs order: centred, not clickable, and not blinking.
  AddNewMessage(frm, {sMessage, QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, false});
}

}  // namespace player::ticker
