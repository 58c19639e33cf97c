// The hourglass over the main window while a command fills, empties or
// deletes a whole list; the default pointer comes back when it ends, also
// when it ends early.
#pragma once
#include <QApplication>

namespace player::panels {

class BusyPointer {
 public:
  BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QApplication::restoreOverrideCursor(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace player::panels
