// The event list of the main window as the event log sees it: the list view
// `lvwEventLog` (columns "Event" and "Time") and the three event-log check
// boxes `chkLogOptions`. The main window installs it at the end of its load;
// until then events are buffered in modVariables::sStartupEvents.
#pragma once
#include <QString>

namespace frame {

class EventLogView {
 public:
  virtual ~EventLogView() = default;

  virtual int RowCount() const = 0;
  virtual void Clear() = 0;
  // A row with `text` and its "Time" sub-item, first or last in the list.
  virtual void InsertRowAtTop(const QString& text, const QString& time) = 0;
  virtual void AppendRow(const QString& text, const QString& time) = 0;

  // chkLogOptions(0) "Log to file?"
  virtual bool LogToFile() const = 0;
  // chkLogOptions(1) "Create message when events happen?"
  virtual bool CreateMessages() const = 0;
  // chkLogOptions(2) "Disable event tracking?"
  virtual bool TrackingDisabled() const = 0;
};

// Installs the event list (EventLog.cpp): sets modVariables::bEventLogReady
// and appends the buffered start-up events, newest first. The main window
// calls it at the end of its load and keeps ownership; nullptr removes it
// (the window closes) and events buffer again.
void InstallEventLogView(EventLogView* view);

// Installs an event list that takes nothing: the companion programs share
// the player's code but not its event log.
void DropEvents();

}  // namespace frame
