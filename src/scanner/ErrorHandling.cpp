#include "scanner/ErrorHandling.h"

#include <QFile>

#include "frame/DateForms.h"
#include "frame/modVariables.h"
#include "lists/ListText.h"
#include "platform/Clock.h"
#include "platform/ProgramState.h"

namespace scanner::ErrorHandling {

QString sSessionStamp;
bool bEventLog = false;

namespace {

const bool registered = platform::OnResetProgramState([] {
  sSessionStamp.clear();
  bEventLog = false;
});

// Appends `line` and a line end; a file that cannot be opened is passed over.
void Append(const QString& file, const QString& line) {
  QFile f(file);
  if (f.open(QIODevice::WriteOnly | QIODevice::Append)) f.write((line + QStringLiteral("\r\n")).toUtf8());
}

QString Now() { return frame::GeneralDate(platform::clock().Now()); }

}  // namespace

QString ErrorLogFile() {
  return modVariables::sBasePath + QStringLiteral("logs/errors/watchfolder/") + sSessionStamp + QStringLiteral(".log");
}

QString EventLogFile() {
  return modVariables::sBasePath + QStringLiteral("logs/events/watchfolder/") + sSessionStamp + QStringLiteral(".log");
}

void LogError(int number, const QString& description, const QString& tag) {
  // A description can come from outside (a path in an error text): one line.
  Append(ErrorLogFile(), QStringLiteral("ERROR:::::: NUM======       ") + QString::number(number) +
                             QStringLiteral(",        DATE======       ") + Now() +
                             QStringLiteral(",        DESCRIPTION======       ") + lists::LineSafe(description) +
                             QStringLiteral(",        FUNCTION======       ") + tag);
}

void LogEvent(const QString& text) {
  if (!bEventLog) return;
  Append(EventLogFile(), Now() + QChar('\t') + lists::LineSafe(text));
}

}  // namespace scanner::ErrorHandling
