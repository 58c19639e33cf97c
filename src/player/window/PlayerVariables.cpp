/*
 * Defines the player's program-wide variables and registers a reset that returns each one to its
 * starting value.
 */
#include "player/window/PlayerVariables.h"

#include "platform/ProgramState.h"

namespace modVariables {

int lngLockPlayers = 0;
int lngUnlockPlayers = 0;
bool bRandomHelp = false;
bool bAutoDJ = false;
int iCrossfade = 0;
bool bTextFocus = false;
bool bShutdownPending = false;
double sngShutdownTime = 0;

namespace {
// A new variable needs its initial value repeated here.
const bool registered = platform::OnResetProgramState([] {
  lngLockPlayers = lngUnlockPlayers = 0;
  bRandomHelp = bAutoDJ = bTextFocus = bShutdownPending = false;
  iCrossfade = 0;
  sngShutdownTime = 0;
});
}  // namespace

}  // namespace modVariables
