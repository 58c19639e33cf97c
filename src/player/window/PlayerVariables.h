// Program-wide variables the main window's load and power-down set for the
// rest of the player (decks, statistics, ticker, shut-down).
#pragma once

namespace modVariables {

// Seconds of play after which a deck's keys lock; 0 never (LOCK PLAYERS).
extern int lngLockPlayers;
// Percent of the song after which they unlock; 0 never (UNLOCK PLAYERS).
extern int lngUnlockPlayers;
// The ticker shows random help messages when idle (RANDOM HELP).
extern bool bRandomHelp;
// Auto-DJ is on: the Auto-DJ button and the Track Plays entry show it.
extern bool bAutoDJ;
// The crossfader position the Auto-DJ steps during its cross-fade and the
// keypad's 4, 5 and 6 step, kept within the crossfader's range of -255 to
// 255 so that a step back always moves it.
extern int iCrossfade;
// The window itself has the keyboard focus: keys go to it.
extern bool bTextFocus;
// A PC shut-down is counting down after power-down, since sngShutdownTime
// (monotonic seconds).
extern bool bShutdownPending;
extern double sngShutdownTime;

}  // namespace modVariables
