/*
 * Holds the Mix-Up limit, put back to its default of 1000 at each program-state reset.
 */
#include "lists/ListVariables.h"

#include "platform/ProgramState.h"

namespace modVariables {

int lngMixUpMax = 1000;

namespace {
const bool registered = platform::OnResetProgramState([] { lngMixUpMax = 1000; });
}  // namespace

}  // namespace modVariables
