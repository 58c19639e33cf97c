/*
 * Runs system programs through platform::RunAndWait and platform::StartHidden and checks what
 * comes back. RunAndWait returns a RunResult with a status and an exit code, keeps Qt events
 * running while it waits, and stops a program that outlives its limit in milliseconds. StartHidden
 * returns false when the program cannot start and otherwise does not wait for it. Arguments are
 * passed as a list, so shell syntax inside one is never run.
 */
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTimer>

#include "platform/Process.h"
#include "support/VelmoraTest.h"

namespace {

using platform::RunResult;

class ProcessTest : public testing_support::VelmoraTest {};

TEST_F(ProcessTest, RunsAProgramAndReportsItsExitCode) {
  const RunResult ok = platform::RunAndWait("/bin/true", {}, 5000);
  EXPECT_EQ(ok.status, RunResult::Finished);
  EXPECT_TRUE(ok.Succeeded());
  const RunResult failed = platform::RunAndWait("/bin/sh", {"-c", "exit 3"}, 5000);
  EXPECT_EQ(failed.status, RunResult::Finished);
  EXPECT_EQ(failed.exitCode, 3);
  EXPECT_FALSE(failed.Succeeded());
}

TEST_F(ProcessTest, AMissingProgramFailsToStart) {
  EXPECT_EQ(platform::RunAndWait(TempFolder() + "no-such-program", {}, 1000).status,
            RunResult::FailedToStart);
  EXPECT_FALSE(platform::StartHidden(TempFolder() + "no-such-program", {}));
}

TEST_F(ProcessTest, WindowEventsRunWhileWaiting) {
  bool ran = false;
  // A zero-delay single shot is queued on the event loop, so ran becomes true only if RunAndWait
  // processes events while the sleep runs.
  QTimer::singleShot(0, [&] { ran = true; });
  EXPECT_TRUE(platform::RunAndWait("/bin/sleep", {"0.3"}, 5000).Succeeded());
  EXPECT_TRUE(ran);
}

TEST_F(ProcessTest, AProgramPastItsTimeLimitIsStopped) {
  QElapsedTimer waited;
  waited.start();
  const RunResult slow = platform::RunAndWait("/bin/sleep", {"5"}, 200);
  EXPECT_EQ(slow.status, RunResult::TimedOut);
  // The 3000 ms bound is far below the 5 s sleep, so passing shows the program was stopped rather
  // than waited out.
  EXPECT_LT(waited.elapsed(), 3000);
}

TEST_F(ProcessTest, ArgumentsReachTheProgramAsTheyAreWithoutAShell) {
  // A song title that a shell would run.
  const QString title = "x; touch " + TempFolder() + "owned";
  const QString copy = TempFolder() + "copy";
  // StartHidden returns without waiting, which is why the copy is polled for up to 5 s below.
  EXPECT_TRUE(platform::StartHidden("/bin/cp", {"/dev/null", copy}));
  // Through a shell, the text after the semicolon would create "owned", and the last check would
  // fail.
  EXPECT_TRUE(platform::RunAndWait("/bin/echo", {title}, 5000).Succeeded());
  QElapsedTimer waited;
  waited.start();
  while (!QFile::exists(copy) && waited.elapsed() < 5000) QThread::msleep(10);
  EXPECT_TRUE(QFile::exists(copy)) << "the detached program ran";
  EXPECT_FALSE(QFile::exists(TempFolder() + "owned"));
}

}  // namespace
