#include "platform/Events.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <deque>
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

int pumpDepth = 0;
// When the last frame's pump began, on the monotonic clock.
constexpr double kFrameSeconds = 0.016;
double lastFramePump = -std::numeric_limits<double>::infinity();

// An act put off, with the level of the event loop that ran the procedure
// in hand: the procedure has returned once events run at that level again
// outside any pump. A level above it is a window the procedure keeps open
// (a question to the DJ); the procedure goes on when it closes.
struct ActPutOff {
  std::function<void()> act;
  int loopLevel;
};
std::deque<ActPutOff> actsPutOff;
QPointer<QTimer> lookAgain;

int LoopLevel() { return QThread::currentThread()->loopLevel(); }

void LookSoon(int milliseconds);

void RunDueActs() {
  while (!actsPutOff.empty()) {
    if (pumpDepth > 0) return;  // the pump's end looks again
    if (LoopLevel() > actsPutOff.front().loopLevel) {
      // Such a window waits for the DJ: a look every 50 ms costs nothing.
      LookSoon(50);
      return;
    }
    const std::function<void()> act = std::move(actsPutOff.front().act);
    actsPutOff.pop_front();
    act();
  }
}

// The look comes once control is back in an event loop: at once, as the
// next event, after a pump; inside the next pump, if the procedure pumps
// again first, where it finds the procedure still running.
void LookSoon(int milliseconds) {
  if (!lookAgain) {
    lookAgain = new QTimer(QCoreApplication::instance());
    lookAgain->setSingleShot(true);
    QObject::connect(lookAgain, &QTimer::timeout, [] { RunDueActs(); });
  }
  lookAgain->start(milliseconds);
}

const bool registered = OnResetProgramState([] {
  actsPutOff.clear();
  lastFramePump = -std::numeric_limits<double>::infinity();
});

}  // namespace

void DoEvents() {
  if (!QCoreApplication::instance()) return;
  // On a display that is gone Qt's pump would end the program on the spot:
  // the program's own end runs instead, and nothing is pumped meanwhile.
  if (DisplayLost() && EndForLostDisplay()) return;
  struct Pumping {
    Pumping() { ++pumpDepth; }
    ~Pumping() {
      if (--pumpDepth == 0 && !actsPutOff.empty()) LookSoon(0);
    }
  } pumping;
  QCoreApplication::processEvents();
}

void DoEventsEachFrame() {
  const double now = clock().Monotonic();
  // A clock put in place since (a test's) may stand before the last pump.
  if (now >= lastFramePump && now - lastFramePump < kFrameSeconds) return;
  lastFramePump = now;
  DoEvents();
}

bool InsidePump() { return pumpDepth > 0; }

void AfterProcedureInHand(std::function<void()> act) {
  if (pumpDepth == 0 && actsPutOff.empty()) return act();
  // Before the first event loop runs (the start-up's own procedures), the
  // program's main loop is where the procedure has returned to.
  actsPutOff.push_back({std::move(act), std::max(LoopLevel(), 1)});
  if (pumpDepth == 0) RunDueActs();
}

void RunActsPutOff() {
  while (!actsPutOff.empty()) {
    const std::function<void()> act = std::move(actsPutOff.front().act);
    actsPutOff.pop_front();
    act();
  }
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
