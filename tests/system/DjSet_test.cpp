// The built player on a real X desktop with a window manager, driven as a
// DJ drives it: real key presses and mouse clicks through the X server. The
// checks read the player's event log while it runs and its files after the
// Power Down. What the offscreen tests cannot see lives here: how the window
// system hands keys to the window, what the window manager does with a
// click or a close.
#include <gtest/gtest.h>

#include <QPoint>
#include <QThread>
#include <memory>

#include "system/PlayerRun.h"
#include "system/Waiting.h"
#include "system/XDesktop.h"

namespace system_test {
namespace {

// Places on the main window, in pixels from its top left corner: the
// Shutdown button, Yes in the question it opens, the first song row of the
// list shown and the distance between rows.
const QPoint kShutdownButton{37, 57};
const QPoint kYesButton{240, 100};
const QPoint kFirstRow{300, 28};
constexpr int kRowHeight = 14;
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

TEST_F(DjSetTest, ASetOfKeysAndClicksActsOnceEachAndThePowerDownKeepsIt) {
  const QString song = player->MakeSong("set.mp3", 120, 440);
  const QString next = player->MakeSong("next.ogg", 30, 660);
  ASSERT_NO_FATAL_FAILURE(StartWith({song, next}));

  // A load by key: the song selected with the mouse, keypad 1 loads deck 1.
  ASSERT_TRUE(SelectRow(1));
  desktop.Keys({kKeypad1});
  ASSERT_TRUE(Logs("Load Song By Filename.", 1));

  // A typed command starts it.
  Command("PP1");
  ASSERT_TRUE(Logs("Player 1 Play", 1));

  // The desktop's close while the deck plays: refused, the set goes on.
  desktop.Keys({"alt+F4"});

  // A click on the black backdrop beside the player keeps the player in
  // front and the keyboard with it.
  const QString backdrop = desktop.Window("Form1");
  ASSERT_FALSE(backdrop.isEmpty());
  desktop.Click(5, desktop.Height() - 5);
  const QStringList stack = desktop.Stacking();
  EXPECT_GT(stack.indexOf(window), stack.indexOf(backdrop)) << stack.join(' ').toStdString();
  EXPECT_EQ(desktop.ActiveWindow().toStdString(), window.toStdString());

  // A list step: Ctrl+Right, one list further.
  const qsizetype steps = player->Logged("Change Playlists to Right");
  desktop.Keys({"ctrl+Right"});
  ASSERT_TRUE(Logs("Change Playlists to Right", steps + 1));

  // The tempo tapped in time on Ctrl+keypad 1; once the taps stop, the
  // player takes it as the song's BPM. The taps come 0.6 s apart, in the
  // middle of the accepted 0.2-1 s, so that a player slowed by a loaded
  // machine still reads them as one run.
  desktop.Taps("ctrl", kKeypad1, 10, 0.6);
  ASSERT_TRUE(Logs("Update BPM", 1));

  Command("SP1");
  ASSERT_TRUE(player->Running()) << "the close ended the set:\n" << player->Output().toStdString();
  ASSERT_TRUE(PowerDown()) << "the player did not end after Yes:\n" << player->Events().join('\n').toStdString();
  EXPECT_EQ(player->ExitCode(), 0) << player->Output().toStdString();

  // Each key acted once.
  EXPECT_EQ(player->Logged("Load Song By Filename."), 1);
  EXPECT_EQ(player->Logged("Player 1 Play"), 1);
  EXPECT_EQ(player->Logged("Change Playlists to Right"), steps + 1);
  // The tapped BPM was saved with the Library.
  const std::vector<QStringList> rows = player->ListRows("playlists/fullplaylist.vlm");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].value(5), song);
  bool number = false;
  const double bpm = rows[0].value(0).toDouble(&number);
  EXPECT_TRUE(number && bpm > 50 && bpm < 220) << rows[0].join('|').toStdString();
  EXPECT_EQ(rows[1].value(0), "");
}

TEST_F(DjSetTest, ASongPlayedToItsEndLetsThePlayerPowerDown) {
  const QString song = player->MakeSong("short.ogg", 4, 550);
  ASSERT_NO_FATAL_FAILURE(StartWith({song}));
  ASSERT_TRUE(SelectRow(1));
  desktop.Keys({kKeypad3});
  ASSERT_TRUE(Logs("Load Song By Filename.", 1));
  Command("PP2");
  ASSERT_TRUE(Logs("Player 2 Play", 1));
  // While the song plays, Power Down is refused. The song's four seconds
  // pass in real time on the silent output, however slow the machine; then
  // the deck has stopped, the question comes and Yes ends the program.
  QThread::sleep(4);
  ASSERT_TRUE(WaitUntil([&] { return PowerDown(); }, kPatience * 3))
      << "the deck still counted as playing:\n" << player->Events().join('\n').toStdString();
  EXPECT_EQ(player->ExitCode(), 0);
}

}  // namespace
}  // namespace system_test
