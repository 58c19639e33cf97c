// Starting other programs. A program is always named by a fixed path and
// given its arguments as a list, never through a shell, so no argument (a
// song's path, a tag) can turn into a command.
#pragma once
#include <QString>
#include <QStringList>

namespace platform {

// Starts `program` detached, without a window of ours to show it; returns
// whether it started.
bool StartHidden(const QString& program, const QStringList& arguments,
                 const QString& workingFolder = {});

struct RunResult {
  enum Status { Finished, TimedOut, FailedToStart, Crashed };
  Status status = FailedToStart;
  int exitCode = -1;  // the program's exit code when it Finished
  bool Succeeded() const { return status == Finished && exitCode == 0; }
};

// Runs `program` and waits up to `timeoutMs` for it to end, letting window
// events run meanwhile. A program still running at the time-out is killed.
RunResult RunAndWait(const QString& program, const QStringList& arguments, int timeoutMs,
                     const QString& workingFolder = {});

}  // namespace platform
