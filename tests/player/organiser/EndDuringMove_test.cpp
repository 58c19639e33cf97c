// The player's end while the organiser moves songs: an end signal, or the
// X server gone, the moment the first song's file stands at its new name,
// in the pumps between its move and its lists. The X server gone powers
// down there; an end signal stops the move after that song, as its Stop
// does, and powers down once the move has ended. Either way the song
// already moved is followed in every list the power-down writes and in
// every profile's files, no other song moves, and no list file changes
// after it. The power-down used to write the lists with the old path, and
// the organiser then went on moving the other songs.
#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <csignal>
#include <map>

#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "platform/EndSignals.h"
#include "platform/LostDisplay.h"
#include "player/lifecycle/EndSignal.h"
#include "player/lifecycle/LostDisplay.h"
#include "player/organiser/OrganiserTest.h"
#include "player/window/Pause.h"

namespace player_test {
namespace {

enum class End { Signal, LostDisplay };

class EndDuringMoveTest : public OrganiserTest, public testing::WithParamInterface<End> {
 protected:
  void SetUp() override {
    OrganiserTest::SetUp();
    Load();
    modVariables::sOrganizePath = Music();
    root = modVariables::sBasePath.chopped(QString("Default/").size());
    modVariables::sProfileRoot = root;
    WriteFile(root + "profiles.vlm", "\"Default\",\"1/1/2026\",\"1/1/2026\"\r\n\"Club\",\"1/1/2026\",\"1/1/2026\"\r\n");
    QString djFile;
    for (int i = 1; i <= 3; ++i) {
      const QString n = QString::number(i);
      const QString path = TaggedSong(Watch() + "song " + n + ".mp3", {"Title " + n, "Artist", "Album", n, "Rock"});
      AddRow(Window().lvwWatchFLDR(), "Title " + n, "Artist", path);
      Window().sWatchFldrTotal.add(path);
      AddRow(Window().lvwDJPlaylist(), "Title " + n, "Artist", path);
      djFile += "0.0\tTitle " + n + "\tArtist\t03:00.0\tRock\t" + path + "\r\n";
      paths << path;
      targets << Music() + "/Rock/Artist/Album/0" + n + ". Title " + n + " - Artist.mp3";
    }
    WriteFile(root + "Club/playlists/djplaylist.vlm", djFile.toUtf8());
    // The power-down's thank-you pause comes once every list is written.
    player::setPause([this](int) { written = ListFiles(); });
  }
  void TearDown() override {
    platform::setDisplayLostCheck(nullptr);
    platform::setLostDisplayEnd(nullptr);
    OrganiserTest::TearDown();
  }

  // Every list file of both profiles, by path.
  std::map<QString, QByteArray> ListFiles() {
    std::map<QString, QByteArray> files;
    for (const char* profile : {"Default", "Club"})
      for (const char* list : {"fullplaylist.vlm", "watch.vlm", "djplaylist.vlm", "autodjlist.vlm", "requests.vlm",
                               "mostplayed.vlm", "newsongs.vlm"}) {
        const QString path = root + profile + "/playlists/" + list;
        files[path] = ReadFile(path);
      }
    return files;
  }
  // The paths named in a list file's Filename column, one a line.
  std::string Named(const QString& file) {
    QStringList named;
    for (const QString& line : QString::fromUtf8(ReadFile(root + file)).split("\r\n", Qt::SkipEmptyParts))
      named << line.section('\t', 5, 5);
    return named.join('\n').toStdString();
  }
  std::string Lines(const QStringList& paths) { return paths.join('\n').toStdString(); }

  // Starts the move of the three songs; the end comes the moment the first
  // has moved. The exit status the program ended with, or -1.
  int MoveAndEnd() {
    OpenPanel();
    Click(1);
    Click(4);
    std::unique_ptr<platform::EndSignals> endSignals;
    // Looks at every pump of the move; a screen frame passes between two.
    QTimer watch;
    bool raised = false;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      clock.Advance(0.02);
      if (GetParam() != End::Signal || raised || !QFile::exists(targets[0])) return;
      raised = true;
      ::raise(SIGTERM);
    });
    watch.start(0);
    if (GetParam() == End::Signal) {
      endSignals = std::make_unique<platform::EndSignals>([this] { player::OnEndSignal(Window()); });
    } else {
      platform::setDisplayLostCheck([this] { return QFile::exists(targets[0]); });
      platform::setLostDisplayEnd([this] { player::PowerDownOnLostDisplay(&Window()); });
    }
    try {
      ClickButton(Window(), 102);
      // Back in the program's event loop, where a power-down put off runs.
      for (int turn = 0; turn < 100; ++turn) QCoreApplication::processEvents();
    } catch (const platform::ProgramEnded& end) {
      return end.exitCode;
    }
    return -1;
  }

  QString root;
  QStringList paths, targets;
  std::map<QString, QByteArray> written;
};

TEST_P(EndDuringMoveTest, TheSongMovedIsFollowedAndNothingMovesOrChangesAfter) {
  EXPECT_EQ(MoveAndEnd(), GetParam() == End::Signal ? 0 : 1);
  ASSERT_TRUE(Window().bPoweredDown);

  EXPECT_TRUE(QFile::exists(targets[0]));
  EXPECT_FALSE(QFile::exists(paths[0]));
  for (int i : {1, 2}) {
    EXPECT_TRUE(QFile::exists(paths[i])) << i;
    EXPECT_FALSE(QFile::exists(targets[i])) << i;
  }
  // The Library took the moved song, the Watch Folder list gave it up.
  ASSERT_EQ(Window().lvwFull().ListItems.Count(), 1);
  EXPECT_EQ(PathOf(Window().lvwFull(), 1).toStdString(), targets[0].toStdString());
  EXPECT_EQ(Named("Default/playlists/fullplaylist.vlm"), Lines({targets[0]}));
  EXPECT_EQ(Named("Default/playlists/watch.vlm"), Lines({paths[1], paths[2]}));
  for (const char* profile : {"Default", "Club"})
    EXPECT_EQ(Named(QString(profile) + "/playlists/djplaylist.vlm"), Lines({targets[0], paths[1], paths[2]}))
        << profile;
  EXPECT_TRUE(written == ListFiles()) << "a list file changed after the power-down";
}

INSTANTIATE_TEST_SUITE_P(Ends, EndDuringMoveTest, testing::Values(End::Signal, End::LostDisplay),
                         [](const testing::TestParamInfo<End>& info) {
                           return std::string(info.param == End::Signal ? "EndSignal" : "LostDisplay");
                         });

}  // namespace
}  // namespace player_test
