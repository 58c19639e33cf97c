/*
 * Builds the path of today's library error log under the profile folder and appends one CRLF-ended
 * UTF-8 line for each error, creating the log's folder first.
 */
#include "stackwell/ErrorLog.h"

#include <QDir>
#include <QFile>

#include "frame/DateForms.h"
#include "frame/ErrorReporter.h"
#include "frame/modVariables.h"
#include "lists/ListText.h"
#include "platform/Clock.h"

namespace stackwell::ErrorLog {

QString ErrorLogFile() {
  return modVariables::sBasePath + QStringLiteral("logs/errors/library/") +
         modErrorHandling::MakeSessionStamp(platform::clock().Now().date()) + QStringLiteral(".log");
}

void LogError(const platform::VbError& error, const QString& procedure) {
  const QString file = ErrorLogFile();
  // The folder is everything before the last slash of the path; mkpath creates any missing levels
  // and leaves existing ones alone.
  QDir().mkpath(file.left(file.lastIndexOf(QChar('/'))));
  QFile log(file);
  // When the log cannot be opened, the entry is dropped and nothing is reported.
  if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) return;
  // A description can come from outside (a path in an error text): one line.
  log.write((QStringLiteral("ERROR:::::: NUM======       ") + QString::number(error.Number) +
             QStringLiteral(",        DATE======       ") + frame::GeneralDate(platform::clock().Now()) +
             QStringLiteral(",        DESCRIPTION======       ") + lists::LineSafe(error.Description) +
             QStringLiteral(",        FUNCTION======       ") + procedure + QStringLiteral("\r\n"))
                .toUtf8());
}

}  // namespace stackwell::ErrorLog
