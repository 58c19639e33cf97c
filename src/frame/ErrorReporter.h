// The error reporter and the session's error and event logs.
#pragma once
#include <QDate>
#include <QString>

#include "platform/VbError.h"

namespace modErrorHandling {

// Error trapping on; the start-up sequence turns it on and nothing turns it off.
extern bool bErrorTrapping;
// The active error method ("LOGANDNOTIFY", "JUSTLOG", "JUSTNOTIFY",
// "DONTTELLME", any letter case; any other text means "LOGANDNOTIFY"). Set
// when a location profile is loaded.
extern QString sErrorProfile;
// The session stamp: the day's short date with "/" replaced by "-"
// ("12-13-2026"); it names both log files.
extern QString sSessionStamp;

// The session stamp of `day`.
QString MakeSessionStamp(const QDate& day);

// The log files of the session: "<profile>logs/errors/vlm/<stamp>.log" and
// "<profile>logs/events/vlm/<stamp>.log". When the profile has no such
// folder the log goes to "<config folder><stamp>.log" instead (the config
// folder is always ours to write).
QString ErrorLogFile();
QString EventLogFile();

// Appends the session's error text and a line break to the error log file
// when there is any (once, at power-down). A file that cannot be written
// raises a VbError to the caller's error block.
void WriteErrorLog();

// Records an event (EventLog.cpp): a row at the top of the event list, and as the main
// window's check boxes say, a line in the event-log file and a ticker
// message. Before the event list exists the event is buffered (never reaching
// the file or the ticker). Reports nothing, ever. CR, LF and TAB in the text
// become spaces: an event is always one line.
void LogEvent(const QString& text);

}  // namespace modErrorHandling

namespace modFunctions {

// Reports a trapped error as the error method says: counts it, adds an
// error-log entry (methods that log) and asks the DJ "What do you want to
// do?" (methods that ask, first 29 reports of a session), with a Help button
// that shows the error's help page (the help's start page when it names
// none) and leaves the question open. Answers 3 (Abort), 4 (Retry) or 5
// (Ignore); 5 when nothing is asked. Timer ticks are held while the question
// is open.
int ReportError(const QString& objectName, const QString& procedureName, const platform::VbError& error);

// While one lives, every report is logged and none asked, whatever the error
// method: the program is ending on a signal (a logout), nobody is there to
// answer, and an open question would hold the logout up.
class LogReportsOnly {
 public:
  LogReportsOnly();
  ~LogReportsOnly();
  LogReportsOnly(const LogReportsOnly&) = delete;
  LogReportsOnly& operator=(const LogReportsOnly&) = delete;
};

}  // namespace modFunctions
