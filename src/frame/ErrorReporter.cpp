/*
 * Turns trapped errors into log entries and questions and keeps the session's log names.
 * ReportError counts each report and picks the method from sErrorProfile, or JustLog while a
 * LogReportsOnly lives. Entries pile up in modVariables::sErrorText until WriteErrorLog appends
 * them to the session's error log. Logs go into the profile's folders when those exist, otherwise
 * into the config folder.
 */
#include "frame/ErrorReporter.h"
#include "frame/ErrorLogEntry.h"

#include <QDir>
#include <QFile>

#include "frame/DateForms.h"
#include "frame/modVariables.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/ProgramState.h"
#include "platform/Timer.h"

namespace modErrorHandling {

bool bErrorTrapping = false;
QString sErrorProfile;
QString sSessionStamp;

namespace {

// On a program-state reset, trapping goes off and the method word and the stamp are emptied.
const bool registered = platform::OnResetProgramState([] {
  bErrorTrapping = false;
  sErrorProfile.clear();
  sSessionStamp.clear();
});

QString logFile(const QString& subfolder) {
  const QString folder = modVariables::sBasePath + subfolder;
  const QString name = sSessionStamp + QStringLiteral(".log");
  // An empty base path or a missing folder sends the log to the config folder under the same stamp
  // name.
  if (!modVariables::sBasePath.isEmpty() && QDir(folder).exists()) return folder + name;
  return platform::ConfigFolder() + name;
}

}  // namespace

// The day 12/13/2026 gives "12-13-2026": a slash in the name would be a folder separator in the
// path.
QString MakeSessionStamp(const QDate& day) { return frame::ShortDate(day).replace(QChar('/'), QChar('-')); }

QString ErrorLogFile() { return logFile(QStringLiteral("logs/errors/vlm/")); }
QString EventLogFile() { return logFile(QStringLiteral("logs/events/vlm/")); }

void WriteErrorLog() {
  if (modVariables::sErrorText.isEmpty()) return;
  const QString path = ErrorLogFile();
  // Only the config folder is made here: a profile log folder is used only when it already exists,
  // so only the fallback may need making.
  QDir().mkpath(platform::ConfigFolder());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
    throw platform::VbError(platform::vbErrPathFileAccess, QStringLiteral("Path/File access error"));
  f.write((modVariables::sErrorText + QStringLiteral("\r\n")).toUtf8());
  if (!f.flush())
    throw platform::VbError(platform::vbErrDeviceIO, QStringLiteral("Device I/O error"));
}

}  // namespace modErrorHandling

namespace modFunctions {
namespace {

enum class Method { LogAndNotify, JustLog, JustNotify, DontTellMe };

// The number of LogReportsOnly objects alive; above zero it overrides the profile word.
int logOnlyDepth = 0;

Method errorMethod() {
  if (logOnlyDepth > 0) return Method::JustLog;
  const QString& word = modErrorHandling::sErrorProfile;
  auto is = [&](const char* w) { return word.compare(QLatin1String(w), Qt::CaseInsensitive) == 0; };
  if (is("JUSTLOG")) return Method::JustLog;
  if (is("JUSTNOTIFY")) return Method::JustNotify;
  if (is("DONTTELLME")) return Method::DontTellMe;
  return Method::LogAndNotify;
}

// From the 30th report of a session on, nothing is asked.
constexpr int kLastAskedReport = 29;

void addLogEntry(const QString& objectName, const QString& procedureName, const platform::VbError& error) {
  modVariables::sErrorText += QStringLiteral("\r\nERROR NUM:") + QString::number(error.Number) +
                              QStringLiteral(", DATE=") + frame::GeneralDate(platform::clock().Now()) +
                              QStringLiteral(", DESCRIPTION=") + error.Description + QStringLiteral(", Form ") +
                              objectName + QStringLiteral(" in ") + procedureName + QStringLiteral(" function.");
}

QString questionText(const QString& objectName, const QString& procedureName, const platform::VbError& error) {
  return error.Source + QStringLiteral(" caused error '") + error.Description + QStringLiteral("' (") +
         QString::number(error.Number) + QStringLiteral(")\nin module ") + objectName +
         QStringLiteral(" procedure ") + procedureName + QStringLiteral(", line ") + QString::number(error.Line) +
         QStringLiteral(".");
}

int ask(const QString& question, const platform::VbError& error) {
  // iErrorCount is raised before this is reached, so the first report sees 1 and the 30th sees 30,
  // which is past 29 and gets Ignore without a dialog.
  if (modVariables::iErrorCount > kLastAskedReport) return platform::vbIgnore;
  // Timer ticks stay held while the modal box is open; the hold ends when this leaves scope.
  const platform::TickHold holdTimers;
  return platform::dialogs().MsgBox(question,
                                    platform::vbAbortRetryIgnore | platform::vbCritical |
                                        platform::vbDefaultButton1 | platform::vbMsgBoxHelpButton,
                                    QStringLiteral("What do you want to do?"), error.HelpFile, error.HelpContext);
}

}  // namespace

LogReportsOnly::LogReportsOnly() { ++logOnlyDepth; }
LogReportsOnly::~LogReportsOnly() { --logOnlyDepth; }

int ReportError(const QString& objectName, const QString& procedureName, const platform::VbError& error) {
  // Counted before the method is chosen, so reports that are only logged or dropped also use up
  // the 29 questions.
  ++modVariables::iErrorCount;
  switch (errorMethod()) {
    case Method::JustLog:
      addLogEntry(objectName, procedureName, error);
      return platform::vbIgnore;
    case Method::JustNotify:
      return ask(questionText(objectName, procedureName, error), error);
    case Method::DontTellMe:
      return platform::vbIgnore;
    case Method::LogAndNotify:
      break;
  }
  // LogAndNotify both logs and asks; JustNotify asks without logging, and DontTellMe only counts.
  const QString question = questionText(objectName, procedureName, error);
  addLogEntry(objectName, procedureName, error);
  return ask(question, error);
}

// Unlike ReportError, it leaves iErrorCount alone and never asks, so JustNotify and DontTellMe
// record nothing.
void LogError(const QString& objectName, const QString& procedureName, const platform::VbError& error) {
  const Method method = errorMethod();
  if (method == Method::LogAndNotify || method == Method::JustLog) addLogEntry(objectName, procedureName, error);
}

}  // namespace modFunctions
