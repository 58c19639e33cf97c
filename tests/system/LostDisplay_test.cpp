// The X server gone under a running player (it crashed, it was killed):
// the player powers down as it does for an end signal, with nothing left
// to show anything on, and ends with exit status 1. Qt alone would end it
// on the spot, the session's lists unsaved and the companions never told.
#include "frame/INI.h"
#include "frame/ProgramLock.h"
#include "system/DjSet.h"

namespace system_test {
namespace {

TEST_F(DjSetTest, TheXServerGoneSavesTheListsTellsTheCompanionsAndEndsThePlayer) {
  const QString song = player->MakeSong("kept.mp3", 30, 440);
  ASSERT_NO_FATAL_FAILURE(StartWith({song}));
  ASSERT_TRUE(SelectRow(1));
  desktop.Keys({"Return"});
  ASSERT_TRUE(Logs("Add to playlist: " + song, 1));

  ASSERT_NO_FATAL_FAILURE(desktop.StopServer());
  ASSERT_TRUE(player->WaitForExit(kPatience)) << "the player outlived its display";
  EXPECT_EQ(player->ExitCode(), 1) << player->Output().toStdString();

  const QString refresh = player->ProfilePath("refresh.ini");
  for (const char* section : {"WATCHFLDR", "REFRESH"})
    EXPECT_EQ(modINIMod::ReadINI(section, "STATUS", "<missing>", refresh), "OFF") << section;
  const std::vector<QStringList> rows = player->ListRows("playlists/djplaylist.vlm");
  ASSERT_EQ(rows.size(), 1u) << "the DJ Playlist was not saved";
  EXPECT_EQ(rows[0].value(5), song);
  // Both companions end: they hold their locks on the profile while they run.
  for (const char* program : {"trawlex-svc", "stackwell"})
    EXPECT_TRUE(WaitUntil([&] { return !frame::ProgramLock::IsHeld(player->ProfilePath(QString(program) + ".lock")); },
                          kPatience))
        << program << " still runs";
}

}  // namespace
}  // namespace system_test
