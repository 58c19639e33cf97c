// The message ticker: the one way every part of the player talks to the DJ.
// A message arrives through AddNewMessage (frame::AddNewMessage reaches it
// once the window has installed its ticker) and is put on the ticker at
// once (priority 1) or queued in lvwMessages (2 next, 3 last); the display
// (TickerDisplay.h) takes queued rows in turn.
#pragma once
#include <QString>

#include "player/ticker/MessageQueue.h"
#include "player/ticker/RandomHelp.h"
#include "player/ticker/TickerDisplay.h"

namespace player {
class frmPlayer;
}

namespace player::ticker {

// Makes the ticker's controls, takes over the frame's message queue, drives
// the ticker from the window's TimerMessages and connects the pause.
void InstallTicker(frmPlayer& frm);
// Hands the queue back (the window goes).
void RemoveTicker(frmPlayer& frm);

// Priority 1 "Simple": replaces whatever the ticker shows, without a row.
// Priority 1 "Player1"/"Player2": the deck's song message, with its marker
// row at the head. Priority 2: behind the message on show, else at the head.
// Priority 3: at the end. Any other priority or type: nothing.
void AddNewMessage(frmPlayer& frm, const MessageArgs& args);
// A steady immediate notice: "Simple", centred, "Crit", priority 1, wait 5.
void AddNewBasicMessage(frmPlayer& frm, const QString& sMessage);

}  // namespace player::ticker
