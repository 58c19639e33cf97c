#include "frame/ErrorReporter.h"

#include <QDir>

#include "frame/modVariables.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/Timer.h"
#include "support/VelmoraTest.h"

using namespace platform;

namespace {

class ErrorReporterTest : public testing_support::VelmoraTest {
 protected:
  void SetUp() override {
    VelmoraTest::SetUp();
    clock.SetNow(QDateTime(QDate(2026, 3, 7), QTime(21, 5, 9)));
  }
  static int report() {
    return modFunctions::ReportError("frmPlayer", "LoadPlaylist", VbError(vbErrFileNotFound, "File not found"));
  }
};

const char* const kEntry =
    "\r\nERROR NUM:53, DATE=3/7/2026 9:05:09 PM, DESCRIPTION=File not found, Form frmPlayer in LoadPlaylist function.";

// Per method: whether an entry is logged and whether the DJ is asked.
struct MethodCase {
  const char* method;
  bool logs;
  bool asks;
};

TEST_F(ErrorReporterTest, EachMethodLogsAndAsksAsItSays) {
  const MethodCase cases[] = {
      {"LOGANDNOTIFY", true, true}, {"JUSTLOG", true, false},       {"JUSTNOTIFY", false, true},
      {"DONTTELLME", false, false}, {"justlog", true, false},       {"DontTellMe", false, false},
      {"", true, true},             {"SOMETHING ELSE", true, true},
  };
  for (const MethodCase& c : cases) {
    SCOPED_TRACE(c.method);
    modVariables::sErrorText.clear();
    modVariables::iErrorCount = 0;
    modErrorHandling::sErrorProfile = c.method;
    if (c.asks) dialogs.ExpectMsgBox("caused error", vbRetry);
    EXPECT_EQ(report(), c.asks ? vbRetry : vbIgnore);
    EXPECT_EQ(modVariables::sErrorText, c.logs ? QString(kEntry) : QString());
    EXPECT_EQ(modVariables::iErrorCount, 1);
  }
  EXPECT_EQ(dialogs.Boxes().size(), 4u);
}

TEST_F(ErrorReporterTest, TheQuestionDefaultsToAbortWithHelpAndTheStopIcon) {
  modErrorHandling::sErrorProfile = "LOGANDNOTIFY";
  VbError error(vbErrFileNotFound, "File not found", "VLM_QX");
  error.Line = 120;
  dialogs.ExpectMsgBox("caused error", vbAbort);
  EXPECT_EQ(modFunctions::ReportError("frmPlayer", "LoadPlaylist", error), vbAbort);
  ASSERT_EQ(dialogs.Boxes().size(), 1u);
  const auto& box = dialogs.Boxes()[0];
  EXPECT_EQ(box.text, "VLM_QX caused error 'File not found' (53)\nin module frmPlayer procedure LoadPlaylist, line 120.");
  EXPECT_EQ(box.title, "What do you want to do?");
  EXPECT_EQ(box.style & 0xF, vbAbortRetryIgnore);
  EXPECT_EQ(box.style & 0xF0, vbCritical);
  EXPECT_EQ(box.style & 0xF00, vbDefaultButton1) << "Enter answers Abort";
  EXPECT_TRUE(box.style & vbMsgBoxHelpButton);
}

TEST_F(ErrorReporterTest, From30ReportsOnNothingIsAskedAndTheAnswerIsIgnore) {
  for (const char* method : {"LOGANDNOTIFY", "JUSTNOTIFY"}) {
    SCOPED_TRACE(method);
    modErrorHandling::sErrorProfile = method;
    modVariables::iErrorCount = 28;
    modVariables::sErrorText.clear();
    dialogs.ExpectMsgBox("caused error", vbAbort);
    EXPECT_EQ(report(), vbAbort);  // the 29th asks
    EXPECT_EQ(report(), vbIgnore);  // the 30th does not
    EXPECT_EQ(report(), vbIgnore);
    EXPECT_EQ(modVariables::iErrorCount, 31);
    EXPECT_EQ(modVariables::sErrorText.count("ERROR NUM:"), QString(method) == "LOGANDNOTIFY" ? 3 : 0);
  }
}

TEST_F(ErrorReporterTest, TheCountGoesPast32767) {
  modErrorHandling::sErrorProfile = "DONTTELLME";
  modVariables::iErrorCount = 32767;
  report();
  EXPECT_EQ(modVariables::iErrorCount, 32768);
}

TEST_F(ErrorReporterTest, TimerTicksAreHeldWhileTheQuestionIsOpen) {
  modErrorHandling::sErrorProfile = "LOGANDNOTIFY";
  bool heldWhileAsking = false;
  class Asking final : public Dialogs {
   public:
    explicit Asking(bool& held) : held_(held) {}
    int MsgBox(const QString&, int, const QString&) override {
      held_ = TickHold::Active();
      return vbIgnore;
    }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString BrowseForFolder(const QString&, const QString&, FolderChoice, const QString&) override { return {}; }
    QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    [[noreturn]] void EndProgram(int) override { throw ProgramEnded{0}; }

   private:
    bool& held_;
  } asking(heldWhileAsking);
  setDialogs(&asking);
  EXPECT_EQ(report(), vbIgnore);
  setDialogs(&dialogs);
  EXPECT_TRUE(heldWhileAsking);
  EXPECT_FALSE(TickHold::Active());
}

TEST_F(ErrorReporterTest, JustNotifyLeavesNothingForTheErrorLog) {
  modVariables::sBasePath = TempFolder();
  QDir().mkpath(TempFolder() + "logs/errors/vlm");
  modErrorHandling::sSessionStamp = "3-7-2026";
  modErrorHandling::sErrorProfile = "JUSTNOTIFY";
  dialogs.ExpectMsgBox("caused error", vbIgnore);
  report();
  modErrorHandling::WriteErrorLog();
  EXPECT_FALSE(QFile::exists(TempFolder() + "logs/errors/vlm/3-7-2026.log"));
}

TEST_F(ErrorReporterTest, TheErrorLogIsAppendedToTheProfileOrTheConfigFolder) {
  modErrorHandling::sSessionStamp = "3-7-2026";
  modErrorHandling::sErrorProfile = "JUSTLOG";
  report();
  modVariables::sBasePath = TempFolder();
  modErrorHandling::WriteErrorLog();  // no logs folder in the profile
  EXPECT_EQ(ReadFile(ConfigFolder() + "3-7-2026.log"), QByteArray(kEntry) + "\r\n");

  QDir().mkpath(TempFolder() + "logs/errors/vlm");
  modErrorHandling::WriteErrorLog();
  modErrorHandling::WriteErrorLog();
  EXPECT_EQ(ReadFile(TempFolder() + "logs/errors/vlm/3-7-2026.log"), (QByteArray(kEntry) + "\r\n").repeated(2));
  EXPECT_EQ(modVariables::sErrorText, kEntry) << "the error text is kept";
}

TEST_F(ErrorReporterTest, AnUnwritableErrorLogRaisesToTheCaller) {
  modErrorHandling::sSessionStamp = "3-7-2026";
  modVariables::sBasePath = TempFolder();
  QDir().mkpath(TempFolder() + "logs/errors/vlm/3-7-2026.log");  // a folder where the file should be
  QDir().mkpath(TempFolder() + "logs/errors/vlm");
  modVariables::sErrorText = kEntry;
  EXPECT_THROW(modErrorHandling::WriteErrorLog(), VbError);
}

TEST_F(ErrorReporterTest, TheSessionStampIsTheFixedShortDate) {
  EXPECT_EQ(modErrorHandling::MakeSessionStamp(QDate(2026, 3, 7)), "3-7-2026");
  EXPECT_EQ(modErrorHandling::MakeSessionStamp(QDate(2026, 12, 13)), "12-13-2026");
}

}  // namespace
