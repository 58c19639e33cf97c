/*
 * Installs one event list whose tracking is always off: LogEvent then returns before any row, file
 * or ticker, and the buffered start-up events are dropped.
 */
#include "frame/EventLogView.h"

namespace frame {
namespace {

class NoEventLog final : public EventLogView {
 public:
  int RowCount() const override { return 0; }
  void Clear() override {}
  void InsertRowAtTop(const QString&, const QString&) override {}
  void AppendRow(const QString&, const QString&) override {}
  bool LogToFile() const override { return false; }
  bool CreateMessages() const override { return false; }
  bool TrackingDisabled() const override { return true; }
};

}  // namespace

void DropEvents() {
  // Static, so the pointer the event log keeps stays valid for the rest of the run.
  static NoEventLog none;
  InstallEventLogView(&none);
}

}  // namespace frame
