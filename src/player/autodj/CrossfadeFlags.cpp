/*
 * Defines the three flags as false and sets them back to false whenever the program state is
 * reset.
 */
#include "player/autodj/CrossfadeFlags.h"

#include "platform/ProgramState.h"

namespace modVariables {

bool bFadeToP1 = false;
bool bFadeToP2 = false;
bool bNotifiedOfAutoDJHeadphone = false;

namespace {
const bool registered = platform::OnResetProgramState([] {
  bFadeToP1 = bFadeToP2 = false;
  bNotifiedOfAutoDJHeadphone = false;
});
}  // namespace

}  // namespace modVariables
