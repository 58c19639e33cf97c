/*
 * Tests modFunctions::ReportError and the error log. Depending on the session's error method, a
 * report appends a fixed-format entry to sErrorText, asks the DJ an Abort/Retry/Ignore question
 * through the installed Dialogs, or does both. Every report is counted. The fixture pins the clock
 * so the entry's date is known. Most tests answer through the recording fake `dialogs`; the help
 * test and the tick test install the real boxes or a Dialogs of their own, then put the fake back.
 * WriteErrorLog appends the collected text to a log named by the session stamp, in the logs folder
 * under sBasePath or, where that folder is absent, in the config folder.
 */
#include "frame/ErrorReporter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "frame/modVariables.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/MsgBoxHelp.h"
#include "platform/Timer.h"
#include "platform/controls/WebBrowser.h"
#include "support/VelmoraTest.h"

using namespace platform;

namespace {

class ErrorReporterTest : public testing_support::VelmoraTest {
 protected:
  void SetUp() override {
    VelmoraTest::SetUp();
    // This time shows in kEntry as "3/7/2026 9:05:09 PM": month first, 12-hour clock.
    clock.SetNow(QDateTime(QDate(2026, 3, 7), QTime(21, 5, 9)));
  }
  static int report() {
    // The same report every test makes: error 53 from frmPlayer's LoadPlaylist. The DJ's answer,
    // or vbIgnore when nobody is asked, is passed back.
    return modFunctions::ReportError("frmPlayer", "LoadPlaylist", VbError(vbErrFileNotFound, "File not found"));
  }
};

// The entry begins with CRLF, so entries strung together in sErrorText fall on separate lines. The
// log writer adds a closing CRLF of its own.
const char* const kEntry =
    "\r\nERROR NUM:53, DATE=3/7/2026 9:05:09 PM, DESCRIPTION=File not found, Form frmPlayer in LoadPlaylist function.";

// Per method: whether an entry is logged and whether the DJ is asked.
struct MethodCase {
  const char* method;
  bool logs;
  bool asks;
};

TEST_F(ErrorReporterTest, EachMethodLogsAndAsksAsItSays) {
  // Method words are matched without regard to case. An empty or unknown method logs and asks like
  // LOGANDNOTIFY.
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
    // An answer is queued only where a box is expected. A method that does not ask returns
    // vbIgnore without one.
    if (c.asks) dialogs.ExpectMsgBox("caused error", vbRetry);
    EXPECT_EQ(report(), c.asks ? vbRetry : vbIgnore);
    EXPECT_EQ(modVariables::sErrorText, c.logs ? QString(kEntry) : QString());
    EXPECT_EQ(modVariables::iErrorCount, 1);
  }
  // Four of the eight cases ask: LOGANDNOTIFY, JUSTNOTIFY, the empty method and the unknown one.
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
  // The text names the error's source ("VLM_QX"), its description and number, the module, the
  // procedure and the error's Line.
  EXPECT_EQ(box.text, "VLM_QX caused error 'File not found' (53)\nin module frmPlayer procedure LoadPlaylist, line 120.");
  EXPECT_EQ(box.title, "What do you want to do?");
  // Masks split the style into its fields: bits 0–3 the buttons, 4–7 the icon, 8–11 the default
  // button. The Help button is a separate flag.
  EXPECT_EQ(box.style & 0xF, vbAbortRetryIgnore);
  EXPECT_EQ(box.style & 0xF0, vbCritical);
  EXPECT_EQ(box.style & 0xF00, vbDefaultButton1) << "Enter answers Abort";
  EXPECT_TRUE(box.style & vbMsgBoxHelpButton);
}

// The question on the program's own box, as the DJ meets it: Help shows the
// error's help page in a window beside the question, at the error's place,
// and answers nothing; the question stays open until Abort, Retry or Ignore,
// which answer as always. A help file names a page of the help folder only.
TEST_F(ErrorReporterTest, HelpShowsTheErrorsPageBesideTheQuestionAndAnswersNothing) {
  modErrorHandling::sErrorProfile = "LOGANDNOTIFY";
  const QString program = TempFolder() + "program/";
  WriteFile(program + "documentation/index.htm", "<html><head><title>Velmora Help</title></head><body>Start</body></html>");
  QByteArray lines;
  // 150 paragraphs before and after the anchor named "53" put it far down the page, so a page
  // opened at context 53 has a scroll value above 0.
  for (int i = 0; i < 150; ++i) lines += "<p>Line " + QByteArray::number(i) + "</p>";
  WriteFile(program + "documentation/errors.htm",
            "<html><head><title>Errors</title></head><body>" + lines + "<p><a name=\"53\">File not found</a></p>" +
                lines + "</body></html>");
  WriteFile(program + "outside.htm", "<html><body>Not a help page</body></html>");
  setProgramFolder(program);
  struct Case {
    const char* helpFile;
    long context;
    const char* page;  // shown, in the help folder
    bool atPlace;      // scrolled down to the context's place
    int answer;
  };
  // Only a page that exists in documentation/ is shown. A Windows path keeps just its last name,
  // errors.htm. An empty name, a missing page or anything that climbs out with ".." shows
  // index.htm instead. Context 0 leaves the page at its top.
  const Case cases[] = {
      {"errors.htm", 53, "errors.htm", true, vbRetry},
      {"C:\\Program Files\\Velmora\\errors.htm", 0, "errors.htm", false, vbIgnore},
      {"", 0, "index.htm", false, vbAbort},
      {"missing.htm", 53, "index.htm", false, vbRetry},
      {"../outside.htm", 0, "index.htm", false, vbIgnore},
      {"..", 0, "index.htm", false, vbAbort},
  };
  // Indexed by the answer values: vbAbort is 3, vbRetry 4, vbIgnore 5.
  const char* const answerButton[] = {"", "", "", "Abort", "Retry", "Ignore"};
  const auto button = [](QWidget& box, const QString& text) {
    // Accelerator ampersands are dropped so "&Help" matches "Help". nullptr comes back when no
    // button has that text.
    for (auto* b : box.findChildren<QPushButton*>())
      if (b->text().remove('&') == text) return b;
    return static_cast<QPushButton*>(nullptr);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.helpFile);
    VbError error(vbErrFileNotFound, "File not found");
    error.HelpFile = c.helpFile;
    error.HelpContext = c.context;
    bool helped = false, stillAsking = false, helpInFront = false, keysScroll = false;
    QString page;
    int scrolled = -1;
    QElapsedTimer open;
    QTimer act;
    act.setInterval(10);
    // The timer runs inside the box's own event loop. Once the box has shown for 600 ms, one tick
    // presses Help; the next tick inspects the help window and presses the case's answer.
    QObject::connect(&act, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      if (!open.isValid()) open.start();
      if (open.elapsed() < 600) return;  // once the DJ has had it in view
      if (!helped) {
        helped = true;
        QPushButton* help = button(*box, "Help");
        // Rejecting closes the box, so ReportError returns and the expectations below fail instead
        // of the test waiting forever.
        if (!help) return box->reject();
        QTest::mouseClick(help, Qt::LeftButton);
        return;
      }
      auto* window = box->findChild<MsgBoxHelp*>();
      // Taken after Help was pressed: the box is still the active modal widget only if Help did
      // not answer the question.
      stillAsking = box->isVisible() && QApplication::activeModalWidget() == box;
      helpInFront = window && window->isVisible();
      if (window) {
        QScrollBar& bar = *window->Browser().verticalScrollBar();
        page = window->Browser().LocationURL();
        scrolled = bar.value();
        // The DJ's keys reach the help past the question's hold on the program.
        QTest::keyClick(window->windowHandle(), Qt::Key_End);
        // A page too short to scroll (maximum 0) counts as having reached its end.
        keysScroll = bar.maximum() == 0 || bar.value() == bar.maximum();
      }
      QTest::mouseClick(button(*box, answerButton[c.answer]), Qt::LeftButton);
    });
    act.start();
    // With no Dialogs installed the program shows its real QMessageBox. The fake is put back
    // before any assertion can end the test.
    setDialogs(nullptr);
    const int answer = modFunctions::ReportError("frmPlayer", "LoadPlaylist", error);
    setDialogs(&dialogs);
    act.stop();
    ASSERT_TRUE(helped) << "the question was never shown";
    EXPECT_TRUE(stillAsking) << "Help answered the question";
    EXPECT_TRUE(helpInFront);
    // The canonical path resolves the folder, so the page is compared as the file the help window
    // opened.
    EXPECT_EQ(page, QFileInfo(program + "documentation/" + c.page).canonicalFilePath());
    EXPECT_EQ(scrolled > 0, c.atPlace) << scrolled;
    EXPECT_TRUE(keysScroll);
    EXPECT_EQ(answer, c.answer);
  }
  // The help window is a child of the box (found with findChild above); none may still stand as a
  // top-level window once its question is gone.
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<MsgBoxHelp*>(w), nullptr) << "the help outlived its question";
}

TEST_F(ErrorReporterTest, From30ReportsOnNothingIsAskedAndTheAnswerIsIgnore) {
  for (const char* method : {"LOGANDNOTIFY", "JUSTNOTIFY"}) {
    SCOPED_TRACE(method);
    modErrorHandling::sErrorProfile = method;
    // Starting at 28, the next report is the 29th, the last to ask. From the 30th on the answer is
    // vbIgnore with no box, while LOGANDNOTIFY still logs each entry.
    modVariables::iErrorCount = 28;
    modVariables::sErrorText.clear();
    // Only one answer is queued per method: a second question would find none.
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
  // 32767 is the largest 16-bit signed value; the count must reach 32768 without wrapping.
  modVariables::iErrorCount = 32767;
  report();
  EXPECT_EQ(modVariables::iErrorCount, 32768);
}

TEST_F(ErrorReporterTest, TimerTicksAreHeldWhileTheQuestionIsOpen) {
  modErrorHandling::sErrorProfile = "LOGANDNOTIFY";
  bool heldWhileAsking = false;
  // This Dialogs answers every call itself. MsgBox notes whether TickHold is active while the
  // question is open, then answers Ignore.
  class Asking final : public Dialogs {
   public:
    explicit Asking(bool& held) : held_(held) {}
    int MsgBox(const QString&, int, const QString&, const QString&, long) override {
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
  // The hold ends once the question has its answer.
  EXPECT_FALSE(TickHold::Active());
}

TEST_F(ErrorReporterTest, JustNotifyLeavesNothingForTheErrorLog) {
  modVariables::sBasePath = TempFolder();
  // Even with the logs folder in place, JUSTNOTIFY leaves no entry, so WriteErrorLog makes no
  // file.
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
  // sBasePath is set only after the report: the base path matters only to the log writing.
  modVariables::sBasePath = TempFolder();
  modErrorHandling::WriteErrorLog();  // no logs folder in the profile
  EXPECT_EQ(ReadFile(ConfigFolder() + "3-7-2026.log"), QByteArray(kEntry) + "\r\n");

  QDir().mkpath(TempFolder() + "logs/errors/vlm");
  modErrorHandling::WriteErrorLog();
  // Each write appends the whole text again, and writing does not clear sErrorText, so two writes
  // give the entry twice.
  modErrorHandling::WriteErrorLog();
  EXPECT_EQ(ReadFile(TempFolder() + "logs/errors/vlm/3-7-2026.log"), (QByteArray(kEntry) + "\r\n").repeated(2));
  EXPECT_EQ(modVariables::sErrorText, kEntry) << "the error text is kept";
}

TEST_F(ErrorReporterTest, AnUnwritableErrorLogRaisesToTheCaller) {
  modErrorHandling::sSessionStamp = "3-7-2026";
  modVariables::sBasePath = TempFolder();
  // A folder stands at the log file's path, so opening it for writing fails; WriteErrorLog raises
  // a VbError instead of going on.
  QDir().mkpath(TempFolder() + "logs/errors/vlm/3-7-2026.log");  // a folder where the file should be
  QDir().mkpath(TempFolder() + "logs/errors/vlm");
  modVariables::sErrorText = kEntry;
  EXPECT_THROW(modErrorHandling::WriteErrorLog(), VbError);
}

TEST_F(ErrorReporterTest, TheSessionStampIsTheFixedShortDate) {
  // Month, day and year without leading zeros, joined by dashes, as used in the log's file name.
  EXPECT_EQ(modErrorHandling::MakeSessionStamp(QDate(2026, 3, 7)), "3-7-2026");
  EXPECT_EQ(modErrorHandling::MakeSessionStamp(QDate(2026, 12, 13)), "12-13-2026");
}

}  // namespace
