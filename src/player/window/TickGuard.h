// How the window's timer ticks run their steps. Each step is one named call;
// a step that fails is reported once for the run (a failing display step
// would otherwise ask fifty times a second) and skipped, and the tick goes
// on with its next step. While the error reporter's question is open no
// timer ticks. Tests can record the names of the steps as they run.
#pragma once
#include <QString>
#include <exception>
#include <functional>
#include <new>

#include "platform/VbError.h"

namespace player::ticks {

using StepRecorder = std::function<void(const char* step)>;
// Installs `recorder` for every step of every tick (nullptr: none).
void setStepRecorder(StepRecorder recorder);
void record(const char* step);

// Reports `error` of `step` of `procedure` unless that step has been
// reported before in this run.
void reportOnce(const char* procedure, const char* step, const platform::VbError& error);
// Forgets what was reported (a new window, a test).
void forgetReported();

template <class F>
void step(const char* procedure, const char* name, F&& statement) {
  try {
    record(name);
    statement();
  } catch (const platform::VbError& e) {
    reportOnce(procedure, name, e);
  } catch (const std::bad_alloc&) {
    reportOnce(procedure, name, platform::VbError(platform::vbErrOutOfMemory, QStringLiteral("Out of memory")));
  } catch (const std::exception& e) {
    reportOnce(procedure, name, platform::VbError(platform::vbErrInvalidCall, QString::fromLocal8Bit(e.what())));
  }
}

}  // namespace player::ticks
