// Program-wide variables of the frame that every subsystem reads. Other
// areas declare their own program-wide variables in `modVariables` in their
// own headers (the start-up's profile values: frame/startup/StartupVariables.h).
#pragma once
#include <QString>

namespace modVariables {

// The profile folder, ending in "/".
extern QString sBasePath;
// Reports in this session. Counted in 32 bits: the 16-bit count overflowed
// in long sessions.
extern int iErrorCount;
// The session's error log, built in memory; never cleared.
extern QString sErrorText;
// Events logged before the event list is ready, newest first: one line each,
// "text|HH:MM:SS" and CR LF.
extern QString sStartupEvents;
// The event list exists (set when the main window installs it, see
// frame/EventLogView.h).
extern bool bEventLogReady;

}  // namespace modVariables
