#include "platform/Events.h"

#include <QCoreApplication>

#include "platform/LostDisplay.h"

namespace platform {

void DoEvents() {
  if (!QCoreApplication::instance()) return;
  // On a display that is gone Qt's pump would end the program on the spot:
  // the program's own end runs instead, and nothing is pumped meanwhile.
  if (DisplayLost() && EndForLostDisplay()) return;
  QCoreApplication::processEvents();
}

}  // namespace platform
