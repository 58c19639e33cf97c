// The file organiser's move cut short by kill -9, on the built player: the
// lists follow the song files at the next start. The songs moved used to be
// in no list after the restart (the Library took them in memory only, and
// the Watch Folder list named their old, gone paths), and the song in hand
// kept its old path in the DJ Playlist, the Auto-DJ list, Requests and a
// saved list for good.
#include <QFile>
#include <QSet>

#include "system/DjSet.h"
#include "system/Organiser.h"

namespace system_test {
namespace {

constexpr int kSongs = 400;
// The kill comes once this many songs have moved.
constexpr int kKillAfter = 25;

class OrganiserKillTest : public DjSetTest {
 protected:
  // Song `n` in the watch folder: a copy of a tiny committed song with an
  // ID3v1 tag of its own (Rock, so that the organiser moves it).
  QString WatchSong(int n) {
    const QString path = watch + QString("song %1.mp3").arg(n, 3, 10, QChar('0'));
    QFile::copy(QStringLiteral(VELMORA_FIXTURES "/songs/notag.mp3"), path);
    const auto field = [](const QString& text, int size) {
      const QByteArray bytes = text.toLatin1();
      return bytes + QByteArray(size - bytes.size(), '\0');
    };
    QFile song(path);
    EXPECT_TRUE(song.open(QIODevice::Append)) << path.toStdString();
    song.write("TAG" + field(QString("Title %1").arg(n), 30) + field("Artist", 30) + field("Album", 30) + "2004" +
               field({}, 28) + '\0' + char(1) + char(17));
    return path;
  }
  QSet<QString> Named(const QString& list) {
    QSet<QString> named;
    for (const QStringList& row : player->ListRows(list)) named.insert(row.value(5));
    return named;
  }

  QString watch, moved;
};

TEST_F(OrganiserKillTest, AMoveKilledMidWayLeavesEveryMovedSongInTheListsAtItsNewPath) {
  watch = player->TestFolder("music/watch");
  moved = player->TestFolder("music/organised");
  QStringList songs;
  for (int n = 1; n <= kSongs; ++n) songs << WatchSong(n);
  // Some of the songs stand in the lists a move must follow too.
  QStringList picked;
  for (int n = 0; n < kSongs; n += 8) picked << songs[n];
  player->WriteList("watch.vlm", songs);
  for (const char* list : {"djplaylist.vlm", "autodjlist.vlm", "requests.vlm", "saved/set.spl"})
    player->WriteList(list, picked);
  SetUpOrganiser(*player, watch, moved);
  ASSERT_NO_FATAL_FAILURE(StartWith({}));

  // Every Watch Folder song to the To list, Start, Yes.
  Click(kMoreButton);
  Click(kManageWatchList);
  ASSERT_TRUE(Logs("PL Code:107", 1));
  Click(kAllToTheToList);
  Click(kStartButton);
  Click(kMoveYes);
  ASSERT_TRUE(WaitUntil([&] { return SongsIn(moved).size() >= kKillAfter || !player->Running(); }, kPatience))
      << "the move did not start";
  player->Kill();
  const QStringList movedBeforeTheKill = SongsIn(moved);
  ASSERT_LT(movedBeforeTheKill.size(), kSongs) << "the move ended before the kill";

  player->Start();
  ASSERT_NO_FATAL_FAILURE(ReachTheMainWindow());
  ASSERT_TRUE(PowerDown()) << "the player did not end after Yes:\n" << player->Events().join('\n').toStdString();

  // Each song is where it was after the kill, in the Library at its new
  // path, or in the Watch Folder list at its old one.
  EXPECT_EQ(SongsIn(moved).size(), movedBeforeTheKill.size());
  const QSet<QString> library = Named("playlists/fullplaylist.vlm");
  const QSet<QString> watchList = Named("playlists/watch.vlm");
  for (const QString& song : movedBeforeTheKill) EXPECT_TRUE(library.contains(song)) << song.toStdString();
  for (const QString& song : SongsIn(watch)) EXPECT_TRUE(watchList.contains(song)) << song.toStdString();
  // No list names a place that a move emptied; the picked songs are named
  // wherever they are now.
  for (const char* list : {"playlists/fullplaylist.vlm", "playlists/watch.vlm", "playlists/djplaylist.vlm",
                           "playlists/autodjlist.vlm", "playlists/requests.vlm", "playlists/saved/set.spl"})
    for (const QString& path : Named(list))
      EXPECT_TRUE(QFile::exists(path)) << list << " names the emptied " << path.toStdString();
  for (const char* list : {"playlists/djplaylist.vlm", "playlists/autodjlist.vlm", "playlists/requests.vlm",
                           "playlists/saved/set.spl"})
    EXPECT_EQ(Named(list).size(), picked.size()) << list;
  EXPECT_FALSE(QFile::exists(player->ProfilePath("config/options/movedsongs.vlm")));
}

}  // namespace
}  // namespace system_test
