/*
 * Defines the frame's program-wide variables; the registered reset hook returns each one to its
 * starting value, empty, zero or false, whenever program state is reset.
 */
#include "frame/modVariables.h"

#include "platform/ProgramState.h"

namespace modVariables {

QString sBasePath;
int iErrorCount = 0;
QString sErrorText;
QString sStartupEvents;
bool bEventLogReady = false;

namespace {
const bool registered = platform::OnResetProgramState([] {
  sBasePath.clear();
  iErrorCount = 0;
  sErrorText.clear();
  sStartupEvents.clear();
  bEventLogReady = false;
});
}  // namespace

}  // namespace modVariables
