// The desktop's close (Alt+F4 under a window manager) on the player's
// windows never leaves the DJ locked out: no program left running with no
// window to reach it.
#include <QFileInfo>
#include <unistd.h>

#include "frame/INI.h"
#include "system/DjSet.h"

namespace system_test {
namespace {

// The Standby button, under Shutdown in the left button column.
const QPoint kStandbyButton{42, 69};

// Alt+F4 on the stand-by window hid it for good: the main window stayed
// hidden, a second start was refused as "already running" and only a
// signal ended the program. It now takes the DJ back to the main window,
// as the window's arrow does.
TEST_F(DjSetTest, AltF4OnTheStandbyWindowBringsBackTheMainWindow) {
  const QString song = player->MakeSong("standby.mp3", 10, 440);
  ASSERT_NO_FATAL_FAILURE(StartWith({song}));
  Click(kStandbyButton);
  QString standby;
  ASSERT_TRUE(WaitUntil([&] {
    standby = desktop.Window("Stand By...");
    return !standby.isEmpty() && desktop.Window("Velmora - QX").isEmpty();
  }, kPatience)) << "the stand-by window did not take the main window's place";
  // A click on the window's frame, which does nothing, gives it the keyboard.
  const QPoint corner = desktop.Position(standby);
  desktop.Click(corner.x() + 2, corner.y() + 2);
  ASSERT_TRUE(WaitUntil([&] { return desktop.ActiveWindow() == standby; }, kPatience));

  desktop.Keys({"alt+F4"});
  EXPECT_TRUE(WaitUntil([&] { return desktop.Window("Velmora - QX") == window; }, kPatience))
      << "the main window did not come back";
  EXPECT_TRUE(desktop.Window("Stand By...").isEmpty());
  ASSERT_TRUE(PowerDown()) << "the player did not end after Yes:\n" << player->Events().join('\n').toStdString();
  EXPECT_EQ(player->ExitCode(), 0) << player->Output().toStdString();
}

// With "Shutdown PC?" ticked the loading window stands after Power Down
// with the PC's countdown. Alt+F4 hid it: the screen stayed black, and a
// refused power-off put "could not be shut down" and the Cancel button out
// of sight, the program running on for good. The close is now the Cancel:
// the program ends.
TEST_F(DjSetTest, AltF4OnTheLoadingWindowOfARefusedPowerOffEndsTheProgram) {
  // Without a systemd of its own the machine refuses a power-off; as root on
  // a machine booted with systemd the player's request would be obeyed.
  if (::geteuid() == 0 && QFileInfo::exists("/run/systemd/system"))
    GTEST_SKIP() << "run as root on a machine booted with systemd, the PC's shut-down would be real";
  const QString song = player->MakeSong("countdown.mp3", 10, 440);
  modINIMod::WriteINI("PROG SETTINGS", "SHUTDOWNPC", "True", player->ConfigPath("globalsettings.ini"));
  ASSERT_NO_FATAL_FAILURE(StartWith({song}));
  Click(kShutdownButton);
  ASSERT_TRUE(Logs("PL Code:6", 1));
  Click(kYesButton);
  ASSERT_TRUE(Logs("The computer refused to shut down", 1));
  const QString loading = desktop.Window("Loading User Interface...");
  ASSERT_FALSE(loading.isEmpty()) << "the loading window does not show the refusal";
  const QPoint corner = desktop.Position(loading);
  desktop.Click(corner.x() + 2, corner.y() + 2);
  ASSERT_TRUE(WaitUntil([&] { return desktop.ActiveWindow() == loading; }, kPatience));

  desktop.Keys({"alt+F4"});
  EXPECT_TRUE(player->WaitForExit(kPatience)) << "the program runs on behind a hidden loading window";
  EXPECT_EQ(player->ExitCode(), 0) << player->Output().toStdString();
}

}  // namespace
}  // namespace system_test
