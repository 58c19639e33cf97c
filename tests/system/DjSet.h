// The player on a desktop of its own as a DJ drives it, for the system
// tests: started over a Library of test songs, its window reached with real
// clicks and keys, its event log waited on and its Power Down made.
#pragma once
#include <gtest/gtest.h>

#include <QPoint>
#include <memory>

#include "system/PlayerRun.h"
#include "system/Waiting.h"
#include "system/XDesktop.h"

namespace system_test {

// Places on the main window, in pixels from its top left corner: the
// Shutdown button, Yes in the question it opens, the first song row of the
// list shown and the distance between rows.
const QPoint kShutdownButton{42, 28};
const QPoint kYesButton{240, 100};
const QPoint kFirstRow{300, 28};
constexpr int kRowHeight = 14;
// The Song Info button and its menu's Mp3 Info entry, which opens the tag
// editor.
const QPoint kSongInfoButton{42, 206};
const QPoint kMp3InfoEntry{180, 146};
// The event-log panel as the typed command EVENTLOG shows it: its "Log to
// file?" box and its Ok button.
const QPoint kLogToFile{228, 271};
const QPoint kEventLogOk{702, 304};

// The keypad's 1 and 3 keys. With Num Lock on they type the digits; xdotool
// is given the keys' other names, since asked for KP_1 it would turn Num
// Lock off and on around the press itself, and the key's release (where the
// loads act) would then come as End.
const QString kKeypad1 = "KP_End";
const QString kKeypad3 = "KP_Next";

// Seconds the player gets for what a DJ sees at once; a loaded CI machine
// running the sanitised build is many times slower than a desk.
constexpr double kPatience = 60;

class DjSetTest : public testing::Test {
 protected:
  void SetUp() override {
    QString why;
    if (!desktop.StartServer(why)) GTEST_SKIP() << why.toStdString();
    desktop.StartWindowManager();
    player = std::make_unique<PlayerRun>(desktop);
  }
  // What the screen showed when a test failed, beside the test's log.
  void TearDown() override {
    if (!HasFailure() || desktop.Display().isEmpty()) return;
    const QString name = QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name());
    const QString path = QStringLiteral(VELMORA_BUILD_DIR "/Testing/") + name + QStringLiteral(".png");
    desktop.Screenshot(path);
    ADD_FAILURE() << "the screen at the failure: " << path.toStdString();
  }

  // Starts the player with these songs in its Library and waits for the
  // main window, then shows the Library (Ctrl+L; the player starts on the
  // search list) and ticks "Log to file?" on the event-log panel, whose
  // file the checks read. The keypad's digits need Num Lock.
  void StartWith(const QStringList& songs) {
    player->WriteLibrary(songs);
    player->Start();
    ReachTheMainWindow();
  }
  // The same from a start already under way.
  void ReachTheMainWindow() {
    window = player->MainWindow();
    ASSERT_FALSE(window.isEmpty());
    desktop.Keys({"Num_Lock"});
    desktop.Chord("ctrl", "l");
    // A click on the list takes the focus from the first search box, which
    // would otherwise take the command's letters.
    Click(kFirstRow);
    Command("EVENTLOG");
    Click(kLogToFile);
    Click(kEventLogOk);
    ASSERT_TRUE(Logs("PL Code:151", 1)) << "the event log goes to its file";
  }
  void Click(QPoint at) {
    const QPoint corner = desktop.Position(window);
    desktop.Click(corner.x() + at.x(), corner.y() + at.y());
  }
  // "/", the command's letters, Enter: the typed command mode.
  void Command(const QString& letters) {
    QStringList keys{"slash"};
    for (QChar c : letters) keys.push_back(c == '1' || c == '2' ? QString(c) : QString(c.toLower()));
    keys.push_back("Return");
    desktop.Keys(keys);
  }
  // Waits for the `count`-th event beginning with `start`.
  testing::AssertionResult Logs(const QString& start, qsizetype count) {
    if (player->WaitForEvents(start, count, kPatience)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "event " << count << " \"" << start.toStdString()
                                       << "\" did not come; the event log:\n" << player->Events().join('\n').toStdString();
  }
  // A click on a song row, once the info panel shows the song.
  testing::AssertionResult SelectRow(int row) {
    const qsizetype shown = player->Logged("Load Playlist Song Info");
    Click(kFirstRow + QPoint(0, (row - 1) * kRowHeight));
    return Logs("Load Playlist Song Info", shown + 1);
  }
  // The Shutdown button, then Yes to "Are you sure you want to Power
  // Down?"; true once the player has ended. The question answers No by
  // itself after five seconds: a machine too slow for the DJ's Yes gets
  // another try.
  bool PowerDown() {
    for (int attempt = 0; attempt < 3 && player->Running(); ++attempt) {
      const qsizetype asked = player->Logged("PL Code:6");
      Click(kShutdownButton);
      if (!player->WaitForEvents("PL Code:6", asked + 1, kPatience)) break;
      Click(kYesButton);
      player->WaitForExit(kPatience);
    }
    return !player->Running();
  }

  XDesktop desktop;
  std::unique_ptr<PlayerRun> player;
  QString window;
};

}  // namespace system_test
