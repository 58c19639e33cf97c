// The player's start over what an ended player left at its lock file in the
// config folder, on a real desktop: only a running player refuses a start.
#include "system/DjSet.h"

namespace system_test {
namespace {

// A power cut while the player ran leaves its lock file empty. Every later
// start was refused with "Velmora 2004 is already running!" with no player
// running; the player now starts over the file and powers down as ever.
TEST_F(DjSetTest, AnEmptyLockFileLeftByAPowerCutLetsThePlayerStart) {
  const QString song = player->MakeSong("lock.mp3", 10, 440);
  player->WriteConfigFile("velmora-qx.lock", {});
  ASSERT_NO_FATAL_FAILURE(StartWith({song}));
  ASSERT_TRUE(PowerDown()) << "the player did not end after Yes:\n" << player->Events().join('\n').toStdString();
  EXPECT_EQ(player->ExitCode(), 0) << player->Output().toStdString();
}

}  // namespace
}  // namespace system_test
