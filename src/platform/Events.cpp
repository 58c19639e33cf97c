#include "platform/Events.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <limits>
#include <memory>

#include "platform/Clock.h"
#include "platform/LostDisplay.h"
#include "platform/ProgramState.h"

namespace platform {
namespace {

// Set on the application while input is held: an application's filter sees
// every event before its window or widget does. A modal window open is one
// the program opened itself meanwhile (the error reporter's question): the
// DJ must be able to answer it, and Qt keeps the other windows from input.
class DropInput : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    return event->isInputEvent() && !QApplication::activeModalWidget();
  }
};

int inputHolds = 0;
std::unique_ptr<DropInput> dropInput;

// When the last frame's pump began, on the monotonic clock.
constexpr double kFrameSeconds = 0.016;
double lastFramePump = -std::numeric_limits<double>::infinity();

const bool registered = OnResetProgramState([] {
  lastFramePump = -std::numeric_limits<double>::infinity();
});

}  // namespace

void DoEvents() {
  if (!QCoreApplication::instance()) return;
  // On a display that is gone Qt's pump would end the program on the spot:
  // the program's own end runs instead, and nothing is pumped meanwhile.
  if (DisplayLost() && EndForLostDisplay()) return;
  QCoreApplication::processEvents();
}

void DoEventsEachFrame() {
  const double now = clock().Monotonic();
  // A clock put in place since (a test's) may stand before the last pump.
  if (now >= lastFramePump && now - lastFramePump < kFrameSeconds) return;
  lastFramePump = now;
  DoEvents();
}

InputHold::InputHold() {
  if (inputHolds++ > 0 || !QCoreApplication::instance()) return;
  dropInput = std::make_unique<DropInput>();
  QCoreApplication::instance()->installEventFilter(dropInput.get());
}

InputHold::~InputHold() {
  if (--inputHolds > 0) return;
  dropInput.reset();  // a destroyed filter leaves the application's list
}

}  // namespace platform
