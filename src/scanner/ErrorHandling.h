// The scanner's own logs, beside the player's in the profile folder: the
// error log logs/errors/watchfolder/<stamp>.log and the event log
// logs/events/watchfolder/<stamp>.log, one file a day of the scanner's
// start. The scanner never asks or tells anybody anything: what goes wrong
// is written here and the scanner goes on.
#pragma once
#include <QString>

namespace scanner::ErrorHandling {

// The session stamp of the scanner's start ("12-13-2026"); it names both logs.
extern QString sSessionStamp;
// Whether events are written. Nothing switches it on: the event log stays
// unwritten, though its folder is made.
extern bool bEventLog;

// The tags the scanner's procedures give their failures.
inline constexpr const char* kCheckFoldersTag = "CheckWatchFoldersWatch_Trawlex.exe";
inline constexpr const char* kAddDirectoryTag = "Watch_AddDirectory_Trawlex.exe";
inline constexpr const char* kSaveListTag = "SaveRefreshList_Trawlex.exe";
inline constexpr const char* kSecondsToTimeTag = "SecondsToTime_Trawlex.exe";

// Appends one error line. A line that cannot be written is given up.
void LogError(int number, const QString& description, const QString& tag);
// Appends one event line while bEventLog is on.
void LogEvent(const QString& text);

// The two log files of the session.
QString ErrorLogFile();
QString EventLogFile();

}  // namespace scanner::ErrorHandling
