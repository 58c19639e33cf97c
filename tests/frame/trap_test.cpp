/*
 * Tests frame::Trap, which runs a procedure as a series of step() calls and, when a step throws,
 * reports the error with its form and procedure names and acts on the answer to the dialog. Retry
 * runs the same step again, Ignore goes on with the next step, and Abort skips the later steps and
 * makes left() true. With trapping off, the exception reaches the caller as thrown and no error is
 * counted.
 */
#include "frame/Trap.h"

#include <QStringList>

#include "frame/ErrorReporter.h"
#include "frame/modVariables.h"
#include "support/VelmoraTest.h"

using namespace platform;

namespace {

class TrapTest : public testing_support::VelmoraTest {
 protected:
  void SetUp() override {
    VelmoraTest::SetUp();
    modErrorHandling::bErrorTrapping = true;
    modErrorHandling::sErrorProfile = "LOGANDNOTIFY";
  }

  // A guarded procedure of three steps; the second fails `failures` times.
  QStringList guarded(int failures) {
    QStringList ran;
    frame::Trap t{"frmTest", "Guarded"};
    t.step([&] { ran << "one"; });
    t.step([&] {
      ran << "two";
      if (failures-- > 0) throw VbError(vbErrDeviceIO, "Device I/O error");
      ran << "two done";
    });
    t.step([&] { ran << "three"; });
    // "left" is recorded only when the steps were abandoned, which only the Abort test expects.
    if (t.left()) ran << "left";
    return ran;
  }
};

TEST_F(TrapTest, RetryRunsTheStepAgain) {
  dialogs.ExpectMsgBox("procedure Guarded", vbRetry);
  EXPECT_EQ(guarded(1), QStringList({"one", "two", "two", "two done", "three"}));
}

TEST_F(TrapTest, IgnoreGoesOnWithTheNextStep) {
  dialogs.ExpectMsgBox("procedure Guarded", vbIgnore);
  EXPECT_EQ(guarded(1), QStringList({"one", "two", "three"}));
}

TEST_F(TrapTest, AbortSkipsTheLaterSteps) {
  dialogs.ExpectMsgBox("Device I/O error", vbAbort);
  EXPECT_EQ(guarded(1), QStringList({"one", "two", "left"}));
  EXPECT_TRUE(modVariables::sErrorText.contains("Form frmTest in Guarded function."));
}

TEST_F(TrapTest, OtherExceptionsAreReportedToo) {
  dialogs.ExpectMsgBox("(5)", vbIgnore);
  frame::Trap t{"frmTest", "Std"};
  // A non-VbError exception is reported too; after Ignore, step returns true and left() stays
  // false.
  EXPECT_TRUE(t.step([] { throw std::runtime_error("bad"); }));
  EXPECT_FALSE(t.left());
}

TEST_F(TrapTest, WithTrappingOffTheErrorPassesToTheCaller) {
  modErrorHandling::bErrorTrapping = false;
  EXPECT_THROW(guarded(1), VbError);
  frame::Trap t{"frmTest", "Std"};
  EXPECT_THROW(t.step([] { throw std::runtime_error("bad"); }), std::runtime_error) << "passed on unchanged";
  // With trapping off nothing reaches the error count.
  EXPECT_EQ(modVariables::iErrorCount, 0);
}

}  // namespace
