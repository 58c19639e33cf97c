// The X server can go away under a running program: it crashed, it was
// killed, the session's display was closed. Qt's X11 platform then ends the
// program at its next look at the connection ("The X11 connection broke",
// exit status 1), whatever the program still holds. A program with
// something of the user's to save names its own end here, and that end runs
// first: at the next DoEvents, which sees the broken connection before it
// pumps, or where Qt reports the break (app/QtMessages.cpp), which is
// inside Qt's own pump, just before its end.
//
// The end runs with nothing to show anything on: no window can show, and
// DoEvents pumps nothing from then on, since a pump would hand the program
// to Qt's end.
#pragma once
#include <functional>

namespace platform {

// Whether the connection to the X server is broken. Always false on a
// platform without one (offscreen).
bool DisplayLost();

// What the program does when its display is lost. It should end the
// program; an end that returns leaves the rest to its caller (a DoEvents
// that pumps nothing, or Qt's end). No end set: Qt's end is the end.
void setLostDisplayEnd(std::function<void()> end);

// Runs the end for a lost display, once. True when an end is set: the
// caller is then inside it, or after it, and must not pump.
bool EndForLostDisplay();

// Tests put a check of their own in place of the X server's (an empty
// function restores it).
void setDisplayLostCheck(std::function<bool()> check);

}  // namespace platform
