// The move-songs panel stays open from one move to the next on the built
// player: the DJ moves a Watch Folder song, then another, without opening
// the panel again. It used to close by itself a few seconds after a move:
// the Watch Folder list, shown under the panel, highlighted its new first
// row, and the player showed that song's info, which closes every panel.
#include <QFile>
#include <QMap>
#include <QThread>
#include <algorithm>

#include "system/DjSet.h"
#include "system/Organiser.h"

namespace system_test {
namespace {

// A fully tagged song of the fixtures, copied into the watch folder, and
// where the organiser's first pattern (genre, artist, album, "track. title
// - artist") puts it under the move folder.
struct WatchSong {
  const char* fixture;
  const char* name;
  const char* title;
  QString movedTo;
};

class OrganiserRoundsTest : public DjSetTest {
 protected:
  // The events that close every panel, counted from the one the Manage
  // Watch List entry itself makes just before the panel opens.
  qsizetype ClosesSinceThePanelOpened() {
    const QStringList events = player->Events();
    const auto closes = [](const QString& event) { return event.startsWith("Closed all playlist windows"); };
    const auto opened = std::find(events.begin(), events.end(), QString("PL Code:107"));
    const auto own = std::find_if(opened, events.end(), closes);
    return own == events.end() ? 0 : std::count_if(own + 1, events.end(), closes);
  }
  // The first song of the From list to the To list, Start, and Yes to the
  // question: the `round`-th move of the test.
  testing::AssertionResult MoveFirstFromSong(int round) {
    Click(kFirstFromRow);
    Click(kOneToTheToList);
    Click(kStartButton);
    Click(kMoveYes);
    return Logs("PL Code:102", round);
  }
  // The songs now at their new place.
  std::vector<const WatchSong*> Moved() {
    std::vector<const WatchSong*> moved;
    for (const WatchSong& song : songs)
      if (QFile::exists(song.movedTo)) moved.push_back(&song);
    return moved;
  }
  bool WaitForMoves(std::size_t count) {
    return WaitUntil([&] { return Moved().size() >= count; }, kPatience) && Moved().size() == count;
  }

  QString watch, moveTo;
  std::vector<WatchSong> songs;
};

TEST_F(OrganiserRoundsTest, ThePanelStaysOpenAfterAMoveAndItsControlsMoveTheNextSong) {
  watch = player->TestFolder("music/watch");
  moveTo = player->TestFolder("music/organised");
  songs = {
      {"v11.mp3", "night.mp3", "Night Ride", moveTo + "House/The Drivers/Late Roads/07. Night Ride - The Drivers.mp3"},
      {"vendor32.ogg", "water.ogg", "Cold Water", moveTo + "Trance/Ines Vale/Harbour/03. Cold Water - Ines Vale.ogg"},
      {"oggenc.ogg", "cafe.ogg", "Café Nuit",
       moveTo + QString::fromUtf8("Trip Hop/Zoë Ardent/Übergang/04. Café Nuit - Zoë Ardent.ogg")},
  };
  for (const WatchSong& song : songs)
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_FIXTURES "/songs/") + song.fixture, watch + song.name));
  SetUpOrganiser(*player, watch, moveTo);
  ASSERT_NO_FATAL_FAILURE(StartWith({}));

  // The Watch Folder list as the scanner's first look found it (the
  // player takes the look over once the start is done, whether or not its
  // own load of the list was later), its first song chosen.
  ASSERT_TRUE(Logs("New songs in watch folders", 1));
  const qsizetype steps = player->Logged("Change Playlists to Right");
  desktop.Chord("ctrl", "w");
  ASSERT_TRUE(Logs("Change Playlists to Right", steps + 1));
  ASSERT_TRUE(SelectRow(1));

  Click(kMoreButton);
  Click(kManageWatchList);
  ASSERT_TRUE(Logs("PL Code:107", 1));
  ASSERT_TRUE(MoveFirstFromSong(1));
  ASSERT_TRUE(WaitForMoves(1)) << "the first move did not happen";
  // The panel used to close two to three seconds after the move: it is
  // given five.
  QThread::sleep(5);
  EXPECT_EQ(ClosesSinceThePanelOpened(), 0) << player->Events().join('\n').toStdString();

  // The next round on the same panel.
  ASSERT_TRUE(MoveFirstFromSong(2));
  ASSERT_TRUE(WaitForMoves(2)) << "the second move did not happen";
  EXPECT_EQ(ClosesSinceThePanelOpened(), 0) << player->Events().join('\n').toStdString();
  ASSERT_TRUE(PowerDown()) << "the player did not end after Yes:\n" << player->Events().join('\n').toStdString();

  // The two moved songs are in the Library at their new paths, the one
  // left is in the Watch Folder list at its own.
  const std::vector<const WatchSong*> moved = Moved();
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_EQ(SongsIn(moveTo).size(), 2);
  QMap<QString, QString> library;  // the title of each path
  for (const QStringList& row : player->ListRows("playlists/fullplaylist.vlm")) library[row.value(5)] = row.value(1);
  EXPECT_EQ(library.size(), 2);
  const std::vector<QStringList> watchList = player->ListRows("playlists/watch.vlm");
  ASSERT_EQ(watchList.size(), 1u);
  for (const WatchSong& song : songs) {
    if (std::find(moved.begin(), moved.end(), &song) != moved.end()) {
      EXPECT_FALSE(QFile::exists(watch + song.name)) << song.name;
      EXPECT_EQ(library.value(song.movedTo).toStdString(), song.title) << song.movedTo.toStdString();
    } else {
      EXPECT_TRUE(QFile::exists(watch + song.name)) << song.name;
      EXPECT_EQ(watchList[0].value(5), watch + song.name);
    }
  }
}

}  // namespace
}  // namespace system_test
