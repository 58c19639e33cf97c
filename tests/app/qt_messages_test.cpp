/*
 * Tests app::RouteQtSessionWarnings, with a collecting handler installed first so that whatever
 * the routing passes on ends up in `printed`. One case checks that QStandardPaths session warnings
 * go to the startup events instead of the terminal. The other checks that Qt's report of a broken
 * X11 connection runs the lost-display end only after Qt's messages have been passed on.
 */
#include "app/QtMessages.h"

#include <QStringList>

#include "frame/modVariables.h"
#include "platform/LostDisplay.h"
#include "support/VelmoraTest.h"

namespace {

QStringList printed;

void Print(QtMsgType, const QMessageLogContext&, const QString& text) { printed << text; }

class QtMessagesTest : public testing_support::VelmoraTest {
 protected:
  void SetUp() override {
    VelmoraTest::SetUp();
    printed.clear();
    // The previous handler is kept so TearDown can restore it. The routing is installed
    // afterwards, so whatever it does not keep reaches Print.
    previous_ = qInstallMessageHandler(Print);  // stands for the terminal
    app::RouteQtSessionWarnings();
  }
  void TearDown() override {
    qInstallMessageHandler(previous_);
    VelmoraTest::TearDown();
  }

 private:
  QtMessageHandler previous_ = nullptr;
};

TEST_F(QtMessagesTest, SessionWarningsGoToTheEventLogAndTheRestIsPrinted) {
  qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'");
  qWarning("QStandardPaths: wrong permissions on runtime directory /run/user/0, 0755 instead of 0700");
  qWarning("QWidget::setLayout: Attempting to set QLayout on a widget that already has one");
  qDebug("QStandardPaths: a debug line is not a warning");
  // Only QStandardPaths warnings are held back. A debug line with the same prefix is printed, and
  // so is an unrelated warning.
  EXPECT_EQ(printed, (QStringList{"QWidget::setLayout: Attempting to set QLayout on a widget that already has one",
                                  "QStandardPaths: a debug line is not a warning"}));
  EXPECT_TRUE(modVariables::sStartupEvents.contains("QStandardPaths: XDG_RUNTIME_DIR not set"));
  EXPECT_TRUE(modVariables::sStartupEvents.contains("QStandardPaths: wrong permissions on runtime directory"));
}

// Qt's X11 platform ends the program right after this report: the
// program's own end for a lost display runs first, once Qt's words are out.
TEST_F(QtMessagesTest, QtsReportOfABrokenXConnectionRunsTheEndForALostDisplay) {
  QStringList printedBeforeTheEnd;
  platform::setLostDisplayEnd([&] { printedBeforeTheEnd = printed; });
  qWarning("QXcbConnection: XCB error: 3 (BadWindow)");
  // The XCB error alone does not start the end.
  EXPECT_TRUE(printedBeforeTheEnd.isEmpty());
  qWarning("The X11 connection broke (error 1). Did the X11 server die?");
  EXPECT_EQ(printedBeforeTheEnd, (QStringList{"QXcbConnection: XCB error: 3 (BadWindow)",
                                              "The X11 connection broke (error 1). Did the X11 server die?"}));
  // The callback captures a local variable, so it is removed before that variable goes out of
  // scope.
  platform::setLostDisplayEnd(nullptr);
}

}  // namespace
