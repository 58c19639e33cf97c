// The error convention of every trapping procedure: its statements run as
// steps; a failing step goes to the error reporter, whose answer reruns the
// step (Retry), goes on with the next step (Ignore) or leaves the procedure
// (Abort, or any other answer). No error escapes while trapping is on; while
// it is off (before the start-up turns it on) the error passes to the caller.
//
//   frame::Trap t{"frmPlayer", "LoadPlaylist"};
//   t.step([&] { file = open(path); });
//   t.step([&] { rows = read(file); });
//   if (t.left()) return;            // aborted: the procedure ends here
//
// A step is one statement that can fail. Once the procedure has been left,
// every later step is skipped. A function's result is what it held when the
// procedure was left. The test harness's ProgramEnded is not trapped: ending
// the program ends it.
#pragma once
#include <QString>
#include <exception>
#include <new>
#include <utility>

#include "frame/ErrorReporter.h"
#include "platform/Dialogs.h"
#include "platform/VbError.h"

namespace frame {

class Trap {
 public:
  Trap(QString objectName, QString procedureName)
      : object_(std::move(objectName)), procedure_(std::move(procedureName)) {}

  // Runs `statement`, trapping its error. Returns true when the procedure
  // goes on (the statement succeeded or was ignored), false once it is left.
  template <class F>
  bool step(F&& statement) {
    while (!left_) {
      try {
        statement();
        return true;
      } catch (const platform::VbError& e) {
        if (!handle(e)) continue;
        return !left_;
      } catch (const std::bad_alloc&) {
        if (!handle(platform::VbError(platform::vbErrOutOfMemory, QStringLiteral("Out of memory")))) continue;
        return !left_;
      } catch (const std::exception& e) {
        if (!handle(platform::VbError(platform::vbErrInvalidCall, QString::fromLocal8Bit(e.what())))) continue;
        return !left_;
      }
    }
    return false;
  }

  // Whether the procedure has been left (Abort).
  bool left() const { return left_; }

  const QString& objectName() const { return object_; }
  const QString& procedureName() const { return procedure_; }

 private:
  // Asks the reporter; returns false to run the statement again. Called
  // inside a catch block: when trapping is off the original exception goes
  // on to the caller unchanged.
  bool handle(const platform::VbError& e) {
    if (!modErrorHandling::bErrorTrapping) throw;
    const int answer = modFunctions::ReportError(object_, procedure_, e);
    if (answer == platform::vbRetry) return false;
    if (answer != platform::vbIgnore) left_ = true;  // Abort, or anything but Ignore
    return true;
  }

  QString object_;
  QString procedure_;
  bool left_ = false;
};

}  // namespace frame
