// The error reporter and the session's error and event logs.
#pragma once
#include <QString>

#include "platform/VbError.h"

namespace modErrorHandling {

// Error trapping on; the start-up sequence turns it on and nothing turns it off.
extern bool bErrorTrapping;
// The active error method ("LOGANDNOTIFY", "JUSTLOG", "JUSTNOTIFY", "DONTTELLME").
extern QString sErrorProfile;
// The session stamp: the day's short date with "/" replaced by "-".
extern QString sSessionStamp;

// Appends the session's error text to the error log file (once, at power-down).
void WriteErrorLog();
// Records an event: the event list, and as the main window's options say,
// the event-log file and a ticker message. Before the event list exists the
// event is buffered.
void LogEvent(const QString& text);

}  // namespace modErrorHandling

namespace modFunctions {

// Reports a trapped error; answers 3 (Abort), 4 (Retry) or 5 (Ignore).
int ReportError(const QString& objectName, const QString& procedureName, const platform::VbError& error);

}  // namespace modFunctions
