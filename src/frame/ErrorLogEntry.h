// An error-log entry for a fault the program has dealt with itself (a song
// file a scan leaves out): there is nothing to decide, so nothing is asked.
#pragma once
#include <QString>

#include "platform/VbError.h"

namespace modFunctions {

// Adds the entry (ErrorReporter.cpp) where the error method keeps a log
// (LOGANDNOTIFY, JUSTLOG); the report is not counted, so it takes no
// question from a later error.
void LogError(const QString& objectName, const QString& procedureName, const platform::VbError& error);

}  // namespace modFunctions
