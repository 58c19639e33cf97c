// The event log: the main window's event list, the event-log file and the
// start-up buffer.
#include <QDir>
#include <QFile>

#include "frame/DateForms.h"
#include "frame/ErrorReporter.h"
#include "frame/EventLogView.h"
#include "frame/Messages.h"
#include "frame/modVariables.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/ProgramState.h"

namespace frame {
namespace {

EventLogView* view = nullptr;

const bool registered = platform::OnResetProgramState([] { view = nullptr; });

// The list clears itself once it holds more rows than this.
constexpr int kMaxEventRows = 1000;

// An event is one line of the event-log file and one row of the list: a line
// break or tab inside it would split it into lines that are no events.
QString oneLine(QString text) {
  for (const QChar c : {QChar('\r'), QChar('\n'), QChar('\t')}) text.replace(c, QChar(' '));
  return text;
}

// Appends one line to the event-log file; a file that cannot be opened is
// skipped without a word (the event log never reports).
void appendToFile(const QString& line) {
  QDir().mkpath(platform::ConfigFolder());
  QFile f(modErrorHandling::EventLogFile());
  if (f.open(QIODevice::WriteOnly | QIODevice::Append)) f.write((line + QStringLiteral("\r\n")).toUtf8());
}

}  // namespace

void InstallEventLogView(EventLogView* newView) {
  view = newView;
  modVariables::bEventLogReady = view != nullptr;
  if (!view) return;
  const QStringList lines = modVariables::sStartupEvents.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  for (const QString& line : lines) {
    // The time is after the last "|". Cut at the first one, an event text
    // holding "|" (a song's path may) would show a piece of itself as its
    // time and lose the time itself.
    const qsizetype bar = line.lastIndexOf(QChar('|'));
    view->AppendRow(bar < 0 ? line : line.left(bar), bar < 0 ? QString() : line.mid(bar + 1));
  }
}

}  // namespace frame

namespace modErrorHandling {

void LogEvent(const QString& rawText) {
  using frame::view;
  const QString text = frame::oneLine(rawText);
  const QDateTime now = platform::clock().Now();
  const QString time = frame::TimeOfDay24(now.time());
  if (!modVariables::bEventLogReady || !view) {
    modVariables::sStartupEvents.prepend(text + QChar('|') + time + QStringLiteral("\r\n"));
    return;
  }
  if (view->TrackingDisabled()) return;
  if (view->RowCount() > frame::kMaxEventRows) view->Clear();
  view->InsertRowAtTop(text, time);
  if (view->LogToFile())
    frame::appendToFile(frame::GeneralDate(now) + QStringLiteral("\t\tEvent:") + text);
  if (view->CreateMessages())
    frame::AddNewMessage(text, QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, true);
}

}  // namespace modErrorHandling
