// The built player on a real X desktop with a window manager, driven as a
// DJ drives it: real key presses and mouse clicks through the X server. The
// checks read the player's event log while it runs and its files after the
// Power Down. What the offscreen tests cannot see lives here: how the window
// system hands keys to the window, what the window manager does with a
// click or a close.
#include <QThread>

#include "system/DjSet.h"

namespace system_test {
namespace {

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
