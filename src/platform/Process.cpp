/*
 * Starts other programs, either detached with every standard stream on the null device, or
 * attached and waited for. The wait polls in short steps and runs DoEvents between them, so
 * windows keep working. The outcome is turned into a RunResult status.
 */
#include "platform/Process.h"

#include <QElapsedTimer>
#include <QProcess>

#include "platform/Events.h"

namespace platform {

bool StartHidden(const QString& program, const QStringList& arguments,
                 const QString& workingFolder) {
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.setWorkingDirectory(workingFolder);
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  return process.startDetached();
}

RunResult RunAndWait(const QString& program, const QStringList& arguments, int timeoutMs,
                     const QString& workingFolder) {
  QProcess process;
  process.setWorkingDirectory(workingFolder);
  process.setStandardInputFile(QProcess::nullDevice());
  // The child's error output goes to ours, and only its standard output is discarded.
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.start(program, arguments);
  if (!process.waitForStarted()) return {RunResult::FailedToStart, -1};

  QElapsedTimer waited;
  waited.start();
  while (process.state() != QProcess::NotRunning) {
    if (waited.elapsed() >= timeoutMs) {
      process.kill();
      process.waitForFinished();
      return {RunResult::TimedOut, -1};
    }
    DoEvents();
    // Waits at most 10 ms per round, so a timeout of 500 ms is checked about fifty times, with a
    // pump between checks.
    process.waitForFinished(10);
  }
  if (process.exitStatus() == QProcess::CrashExit) return {RunResult::Crashed, -1};
  return {RunResult::Finished, process.exitCode()};
}

}  // namespace platform
