// The mixer's own state of one deck (FxP1 and FxP2 of the window): its
// automatic brakes and the held-wheel search of its jog wheel.
#pragma once
#include <QtGlobal>

namespace player::mixer {

// The automatic brakes of a deck. Each brake has an armed flag of its own:
// a stream position of 0 is a valid brake mark (a brake armed at the very
// start of a song), so no position stands for "no brake".
struct AutoBrakeState {
  // Echo Brake playing out: the deck pauses once the stream reaches
  // lngEchoBrakeStart + 1000 (the position at arming minus 200).
  bool bEchoPlaying = false;
  qint32 lngEchoBrakeStart = 0;
  // Echo Brake waiting after its pause, since sngEchoBrakeWaitStart
  // (monotonic seconds).
  bool bEchoWaiting = false;
  double sngEchoBrakeWaitStart = 0;
  // Skip Brake fading: whenever the stream reaches lngSkipBrakeStart (the
  // position at arming) it jumps back to lngSkipBrakeTarget (700 ms before).
  bool bSkipRunning = false;
  qint32 lngSkipBrakeTarget = 0;
  qint32 lngSkipBrakeStart = 0;

  // A brake is under way: the jog wheel leaves the deck's effect alone.
  bool Running() const { return bEchoPlaying || bEchoWaiting || bSkipRunning; }
};

struct FxDeckState {
  AutoBrakeState brake;
  // The held-wheel search: while the wheel of the paused deck is held, the
  // deck repeats 10 ms from FFTime (ms).
  bool bFFPreset = false;
  double FFTime = 0;
};

}  // namespace player::mixer
