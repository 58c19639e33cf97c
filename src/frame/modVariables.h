// Program-wide variables of the frame that every subsystem reads. Other
// areas declare their own program-wide variables in `modVariables` in their
// own headers.
#pragma once
#include <QString>

namespace modVariables {

// The profile folder, ending in "/".
extern QString sBasePath;
// Reports in this session. Counted in 32 bits: the 16-bit count overflowed
// in long sessions.
extern int iErrorCount;
// The session's error log, built in memory.
extern QString sErrorText;
// Events logged before the event list is ready, newest first.
extern QString sStartupEvents;
// The event list exists (set at the end of the main window's load).
extern bool bEventLogReady;

}  // namespace modVariables
