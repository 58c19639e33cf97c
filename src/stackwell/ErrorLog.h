// The library manager's error log, beside the scanner's in the profile
// folder: logs/errors/library/<day>.log, named by the day of the entry, one
// line an entry in the scanner's form. The library manager asks nobody
// anything: what it leaves out of a refresh is written here.
#pragma once
#include <QString>

#include "platform/VbError.h"

namespace stackwell::ErrorLog {

// The log file of today.
QString ErrorLogFile();
// Appends one entry for `error` met in `procedure`. A line that cannot be
// written is given up.
void LogError(const platform::VbError& error, const QString& procedure);

}  // namespace stackwell::ErrorLog
