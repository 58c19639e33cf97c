/*
 * Runs the ticker display as a state machine on the window's flags. bScrollMessage is set while a
 * text moves and bNoMessage once the ticker is idle. iScrollTimes against iScrollTimesMax counts
 * the passes, iNoMessageCount against iNoMessageMax measures the idle wait, and iMessageRowsShown
 * counts the head rows owned by the display. Each tick either moves the panel and ends a pass, or,
 * when nothing scrolls, does one of these: starts the head row, makes a random help message,
 * readies the next display once the idle wait is over, or puts up the idle look. Both resets put
 * the flags back to idle and remove the rows on show.
 */
#include "player/ticker/TickerDisplay.h"

#include <algorithm>
#include <cmath>

#include "frame/Trap.h"
#include "platform/controls/MouseEvents.h"
#include "player/ticker/MessageQueue.h"
#include "player/ticker/RandomHelp.h"
#include "player/ticker/StandbyMirror.h"
#include "player/ticker/TextFitting.h"
#include "player/ticker/TickerLooks.h"
#include "player/window/PlayerVariables.h"
#include "player/window/frmPlayer.h"

namespace player::ticker {
namespace {

// The panel moves 10 twips a tick: 500 twips a second at 20 ms.
constexpr double kStep = 10;

// The ticker window's width in twips, rounded; the main text is wrapped to this width.
int WindowWidth(frmPlayer& frm) { return static_cast<int>(std::lround(frm.picMessHolder().Width())); }

// A marker whose deck message no longer shows is passed over, never shown
// as the word "MESSAGE".
void DropStaleMarkers(frmPlayer& frm) {
  controls::ListView& queue = frm.lvwMessages;
  bool dropped = false;
  // Markers at the head are removed one after another, so several in a row all go before a display
  // starts.
  while (queue.ListItems.Count() > 0 && IsDeckMarker(queue, 1)) {
    queue.ListItems.Remove(1);
    dropped = true;
  }
  if (dropped) frm.Playlists().ReNumberList(queue);
}

void Pause(frmPlayer& frm, int Button, bool down) {
  // Other buttons neither start nor end the pause.
  if (Button == controls::vbLeftButton) frm.bPauseMessage = down;
}

}  // namespace

void StartNewMessage(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("StartNewMessage")};
  // Leaves the queue and the scroll flag alone. With an empty queue the ticker stays ready, and is
  // not counted as idle, until a row arrives.
  t.step([&] { frm.bNoMessage = false; });
  t.step([&] { frm.iScrollTimes = 1; });
  t.step([&] { frm.iScrollTimesMax = 2; });
}

void StartHeadDisplay(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("TimerMessages_Timer")};
  controls::ListView& queue = frm.lvwMessages;
  // Markers go first, so the head row read below is a real message. With only markers queued, the
  // queue empties and nothing starts.
  t.step([&] { DropStaleMarkers(frm); });
  if (queue.ListItems.Count() == 0) return;
  // Read once, so the main text and the mirror get the same head text.
  const QString message = MessageCell(queue, 1, kMessage);
  t.step([&] { ShowLookFor(frm, MessageCell(queue, 1, kType)); });
  t.step([&] { frm.lblMessage->setCaption(WordWrapMessage(message, WindowWidth(frm))); });
  t.step([&] { frm.lblMessage->setAutoSize(true); });
  t.step([&] { frm.picMainMessage().setHeight(frm.lblMessage->Height()); });
  t.step([&] { MirrorStart(frm, message); });
  t.step([&] { AlignTexts(frm, IsTrue(MessageCell(queue, 1, kAlignment))); });
  t.step([&] { ColourTexts(frm, MessageCell(queue, 1, kSubType) == u"Crit" ? kRed : kYellow); });
  t.step([&] { frm.bMessageClick = IsTrue(MessageCell(queue, 1, kClickable)); });
  t.step([&] { frm.bMessageBlink = IsTrue(MessageCell(queue, 1, kBlink)); });
  t.step([&] { frm.bScrollMessage = true; });
  // The display owns just the head row, which the reset removes when the display ends.
  t.step([&] { frm.iMessageRowsShown = 1; });
  // Starts one holder-height down, like an immediate display.
  t.step([&] { frm.picMainMessage().setTop(frm.picMessHolder().Height()); });
  t.step([&] { frm.picMainMessage().show(); });
  t.step([&] { frm.picMessHolder().show(); });
}

void TimerMessages_Timer(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("TimerMessages_Timer")};
  if (frm.bStartup) return;
  if (frm.bScrollMessage) {
    // While paused, the whole tick returns: the panel stands still and no new display starts.
    if (frm.bPauseMessage) return;
    controls::PictureBox& panel = frm.picMainMessage();
    t.step([&] { panel.setTop(panel.Top() - kStep); });
    t.step([&] { MirrorStep(frm); });
    // The end of a pass: the text has left the window at the top. A display
    // ends after its passes whatever look it shows.
    t.step([&] {
      // A pass ends once the panel's bottom reaches the holder's top (Top + Height <= 0). A panel
      // 600 high starting at Top 900 needs 150 steps of 10 twips, 3 s, per pass.
      if (panel.Top() + panel.Height() > 0) return;
      // After the last pass (iScrollTimes 2 of 2) the reset ends the display. After the first, the
      // panel goes back below the holder and the count rises.
      if (frm.iScrollTimes >= frm.iScrollTimesMax) {
        TurnOffPlayerMessages(frm);
      } else {
        panel.setTop(frm.picMessHolder().Height());
        ++frm.iScrollTimes;
      }
    });
  }
  // Nothing new is started in a tick where a display is still scrolling.
  if (frm.bScrollMessage || t.left()) return;
  controls::ListView& queue = frm.lvwMessages;
  if (!frm.bNoMessage) {
    if (queue.ListItems.Count() > 0) StartHeadDisplay(frm);
    return;
  }
  t.step([&] {
    // With an empty queue and random help on, a random message takes precedence over the idle
    // wait.
    if (queue.ListItems.Count() == 0 && modVariables::bRandomHelp) {
      GenerateRandomMessage(frm);
    } else if (frm.iNoMessageCount >= frm.iNoMessageMax) {
      StartNewMessage(frm);
    } else if (!ShowsLook(frm, kIdleLook) && frm.picMessHolder().Visible()) {
      ShowLook(frm, kIdleLook);
      frm.picMessHolder().hide();
      MirrorIdle(frm);
    }
  });
}

void TurnOffPlayerMessages(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("modFunctions"), QStringLiteral("TurnOffPlayerMessages")};
  controls::ListView& queue = frm.lvwMessages;
  t.step([&] {
    frm.bScrollMessage = false;
    frm.bNoMessage = true;
    frm.iScrollTimes = 0;
    frm.iScrollTimesMax = 0;
    frm.iNoMessageCount = 0;
    frm.bMessageClick = false;
    frm.bPauseMessage = false;
  });
  t.step([&] { frm.lblMessage->setCursor(Qt::ArrowCursor); });
  // Only the rows on show leave the queue: a message still waiting for its
  // turn would otherwise be dropped unseen, as when the adding of songs
  // resets the ticker before it queues its own confirmation.
  t.step([&] {
    // Removes at most the queue's size. iMessageRowsShown 2 with 1 row left removes that one row;
    // 0, as after an immediate message with nothing shown from the queue, removes none.
    const int shown = std::min(frm.iMessageRowsShown, queue.ListItems.Count());
    frm.iMessageRowsShown = 0;
    for (int i = 0; i < shown; ++i) queue.ListItems.Remove(1);
  });
  t.step([&] { frm.Playlists().ReNumberList(queue); });
  // The next idle wait is the new head row's own wait time, or 60 when the queue is empty.
  t.step([&] { frm.iNoMessageMax = queue.ListItems.Count() > 0 ? MessageWaitTime(queue, 1) : 60; });
  t.step([&] { ColourTexts(frm, kYellow); });
  // The reset also puts the mirror into its idle state; EndDeckMessage does not.
  t.step([&] { MirrorIdle(frm); });
  t.step([&] { ShowLook(frm, kIdleLook); });
  t.step([&] { frm.picMessHolder().hide(); });
}

void EndDeckMessage(frmPlayer& frm, int deck) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("UnloadPlayer")};
  controls::ListView& queue = frm.lvwMessages;
  const QString type = deck == 1 ? QStringLiteral("Player1") : QStringLiteral("Player2");
  // Nothing happens unless a display is scrolling and the head row is this deck's type.
  if (!frm.bScrollMessage || queue.ListItems.Count() == 0 || MessageCell(queue, 1, kType) != type) return;
  t.step([&] {
    frm.bScrollMessage = false;
    frm.bNoMessage = true;
    frm.iScrollTimes = 0;
    frm.iScrollTimesMax = 0;
    frm.iNoMessageCount = 0;
    frm.bMessageClick = false;
  });
  t.step([&] { frm.lblMessage->setCursor(Qt::ArrowCursor); });
  t.step([&] { ShowLook(frm, kIdleLook); });
  t.step([&] { frm.picMessHolder().hide(); });
  t.step([&] {
    // The queue is not empty here, as checked above, so the range 1..Count is valid.
    // iMessageRowsShown 0 still removes the head row; 3 with 2 rows queued removes 2.
    const int shown = std::clamp(frm.iMessageRowsShown, 1, queue.ListItems.Count());
    frm.iMessageRowsShown = 0;
    for (int i = 0; i < shown; ++i) queue.ListItems.Remove(1);
  });
  t.step([&] { frm.Playlists().ReNumberList(queue); });
  t.step([&] { frm.iNoMessageMax = queue.ListItems.Count() > 0 ? MessageWaitTime(queue, 1) : 60; });
  t.step([&] { ColourTexts(frm, kYellow); });
}

void TickerColourStep(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("TimerOneSecond_Timer")};
  t.step([&] {
    // Blinking swaps yellow and red only; any other colour is left as it is.
    const long colour = frm.lblMessage->ForeColor();
    if (frm.bMessageBlink) {
      if (colour == kYellow) ColourTexts(frm, kRed);
      else if (colour == kRed) ColourTexts(frm, kYellow);
    } else if (frm.lvwMessages.ListItems.Count() > 0) {
      // Without blinking, a "Crit" head row turns the text red and any other head row turns it
      // back to yellow. With an empty queue the colour stays.
      if (MessageCell(frm.lvwMessages, 1, kSubType) == u"Crit") ColourTexts(frm, kRed);
      else if (colour != kYellow) ColourTexts(frm, kYellow);
    }
  });
}

void TickerIdleStep(frmPlayer& frm) {
  // Counts only while idle: not scrolling, and not yet readied by StartNewMessage.
  if (!frm.bScrollMessage && frm.bNoMessage) ++frm.iNoMessageCount;
}

void lblMessage_MouseDown(frmPlayer& frm, int Button) { Pause(frm, Button, true); }
void lblMessage_MouseUp(frmPlayer& frm, int Button) { Pause(frm, Button, false); }
void picMessHolder_MouseDown(frmPlayer& frm, int Button) { Pause(frm, Button, true); }
void picMessHolder_MouseUp(frmPlayer& frm, int Button) { Pause(frm, Button, false); }

}  // namespace player::ticker
