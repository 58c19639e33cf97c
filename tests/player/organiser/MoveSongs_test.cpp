// Moving songs of the Watch Folder list into the move folder by the folder
// pattern, with every list in memory and every profile's list files
// following them.
#include <QFile>
#include <QTest>
#include <QTimer>
#include <functional>

#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "platform/listview/ListViewWidget.h"
#include "player/organiser/OrganiserTest.h"

namespace player_test {
namespace {

class MoveSongsTest : public OrganiserTest {
 protected:
  void SetUp() override {
    OrganiserTest::SetUp();
    Load();
    modVariables::sOrganizePath = Music();
  }
  // A tagged song in the watch folder and its Watch Folder row.
  QString WatchSong(const QString& file, const Tags& tags) {
    const QString path = TaggedSong(Watch() + file, tags);
    AddRow(Window().lvwWatchFLDR(), tags.title, tags.artist, path, tags.genre);
    Window().sWatchFldrTotal.add(path);
    return path;
  }
  QStringList ToList() {
    QStringList tags;
    controls::ListView& to = player::organiser::lstvwMoveSongs(Window(), 1);
    for (int i = 1; i <= to.ListItems.Count(); ++i) tags << to.ListItems(i).Tag();
    return tags;
  }
  void MoveAll() {
    OpenPanel();
    Click(1);
    StartMove();
  }
  QString Status() { return ReadRefresh("WATCHFLDR"); }
  // The scanner's status as it stood before: a refused move leaves it.
  void MarkStatus() {
    modINIMod::WriteINI("WATCHFLDR", "STATUS", "OFF", frame::RefreshStatusFile());
  }
};

TEST_F(MoveSongsTest, HundredSongsMoveByTheDefaultPatternAndEveryListAndProfileFollows) {
  player::frmPlayer& frm = Window();
  // Two profiles in the profile list, the one loaded and another, each
  // with list files naming the songs.
  const QString root = modVariables::sBasePath.chopped(QString("Default/").size());
  modVariables::sProfileRoot = root;
  WriteFile(root + "profiles.vlm", "\"Default\",\"1/1/2026\",\"1/1/2026\"\r\n\"Club\",\"1/1/2026\",\"1/1/2026\"\r\n");
  QStringList paths;
  for (int i = 1; i <= 100; ++i) {
    const QString n = QString::number(i);
    paths << WatchSong("song " + n + ".mp3",
                       {"Title " + n, "Artist " + QString::number(i % 7), "Album " + QString::number(i % 3), n,
                        i % 2 ? "Rock" : "Pop"});
  }
  QString djFile, favFile;
  for (const QString& path : paths) {
    AddRow(frm.lvwDJPlaylist(), "t", "a", path);
    AddRow(frm.lvwRequests(), "t", "a", path);
    djFile += "0.0\tt\ta\t03:00.0\tRock\t" + path + "\r\n";
    favFile += "\"0.0\",\"t\",\"a\",\"03:00.0\",\"Rock\",\"" + path + "\"\r\n";
  }
  for (const QString profile : {"Default", "Club"}) {
    WriteFile(root + profile + "/playlists/djplaylist.vlm", djFile.toUtf8());
    WriteFile(root + profile + "/playlists/favorites/Rock.lst", favFile.toUtf8());
    WriteFile(root + profile + "/config/dailyplays/1-1-2026/plays.log", djFile.toUtf8());
  }
  // A file already stands where song 100 would go: it stays as it is and
  // so does song 100.
  // (An ID3v1 tag's track number stops at 99.)
  const QString taken = Music() + "/Pop/Artist 2/Album 1/99. Title 100 - Artist 2.mp3";
  WriteFile(taken, "not a song of this run");

  MoveAll();

  auto target = [&](int i) {
    const QString n = QString::number(i);
    const QString artist = "Artist " + QString::number(i % 7);
    return Music() + "/" + (i % 2 ? "Rock" : "Pop") + "/" + artist + "/Album " + QString::number(i % 3) + "/" +
           (i < 10 ? "0" : "") + QString::number(std::min(i, 99)) + ". Title " + n + " - " + artist + ".mp3";
  };
  for (int i = 1; i <= 99; ++i) {
    ASSERT_TRUE(QFile::exists(target(i))) << target(i).toStdString();
    EXPECT_FALSE(QFile::exists(paths[i - 1])) << i;
    EXPECT_EQ(PathOf(frm.lvwDJPlaylist(), i), target(i));
    EXPECT_EQ(PathOf(frm.lvwRequests(), i), target(i));
    EXPECT_EQ(PathOf(frm.lvwFull(), i), target(i));
  }
  EXPECT_EQ(ReadFile(taken), "not a song of this run");
  EXPECT_TRUE(QFile::exists(paths[99]));
  EXPECT_EQ(ToList(), QStringList{paths[99]});
  EXPECT_EQ(frm.lvwWatchFLDR().ListItems.Count(), 1);
  EXPECT_EQ(frm.lvwFull().ListItems.Count(), 99);
  for (const QString profile : {"Default", "Club"}) {
    for (const QString file : {"/playlists/djplaylist.vlm", "/playlists/favorites/Rock.lst",
                               "/config/dailyplays/1-1-2026/plays.log"}) {
      const QString text = QString::fromUtf8(ReadFile(root + profile + file));
      for (int i = 1; i <= 99; ++i) {
        EXPECT_TRUE(text.contains(target(i))) << (profile + file).toStdString() << " " << i;
        EXPECT_FALSE(text.contains(paths[i - 1] + "\r") || text.contains(paths[i - 1] + "\"")) << i;
      }
      EXPECT_TRUE(text.contains(paths[99]));
    }
  }
  EXPECT_EQ(Status(), "RUN");
  EXPECT_FALSE(frm.bMovingFiles);
}

// Tags outside ASCII name their folders and files as the DJ reads them:
// an ID3v1 tag in Latin-1 bytes, and an Ogg comment in UTF-8.
TEST_F(MoveSongsTest, TagsOutsideAsciiNameTheirFoldersAndFiles) {
  player::frmPlayer& frm = Window();
  const auto field = [](const QString& text, int size) {
    QByteArray bytes = text.toLatin1();
    return bytes + QByteArray(size - bytes.size(), '\0');
  };
  const QString latin = CopyFixture("songs/notag.mp3", Watch() + "latin.mp3");
  QFile mp3(latin);
  ASSERT_TRUE(mp3.open(QIODevice::Append));
  // ID3v1.1: title, artist, album, year, comment, track 3, genre 17 (Rock).
  mp3.write("TAG" + field("Café Noir", 30) + field("Zoë", 30) + field("Été", 30) + "2004" + field({}, 28) + '\0' +
            char(3) + char(17));
  mp3.close();
  const QString utf8 = CopyFixture("songs/oggenc.ogg", Watch() + "utf8.ogg");  // Café Nuit, Zoë Ardent, Übergang, 4, Trip Hop
  for (const QString& path : {latin, utf8}) {
    AddRow(frm.lvwWatchFLDR(), "t", "a", path);
    frm.sWatchFldrTotal.add(path);
  }
  MoveAll();
  const QString targets[] = {Music() + "/Rock/Zoë/Été/03. Café Noir - Zoë.mp3",
                             Music() + "/Trip Hop/Zoë Ardent/Übergang/04. Café Nuit - Zoë Ardent.ogg"};
  for (const QString& target : targets) {
    EXPECT_TRUE(QFile::exists(target)) << target.toStdString();
    EXPECT_TRUE(frm.lvwFull().ListItems.Count() == 2 &&
                (PathOf(frm.lvwFull(), 1) == target || PathOf(frm.lvwFull(), 2) == target))
        << target.toStdString();
  }
  EXPECT_TRUE(ToList().isEmpty());
}

// A move with the Watch Folder list on show: the moved song leaves the list
// and hands its selection to the next song. The panel stays open through
// seconds of the focus poll and of the info strip's scrolling, so the next
// song moves in it too; once the DJ closes it, the poll shows the Watch
// list's selected song.
TEST_F(MoveSongsTest, ThePanelStaysOpenThroughTheTicksForTheNextMove) {
  player::frmPlayer& frm = Window();
  HoldTheTicks(frm);
  frm.show();
  frm.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
  WatchSong("a.mp3", {"Alpha", "Artist", "Album", "1", "Rock"});
  const QString bravo = WatchSong("b.mp3", {"Bravo", "Artist", "Album", "2", "Rock"});
  WatchSong("c.mp3", {"Charlie", "Artist", "Album", "3", "Rock"});
  constexpr int kWatchPage = 6, kNextList = 145;
  for (int presses = 0; frm.iViewPLIndex != kWatchPage && presses <= 11; ++presses) ClickButton(frm, kNextList);
  ASSERT_EQ(frm.iViewPLIndex, kWatchPage);
  OpenPanel();
  const qsizetype closes = Events().count("Closed all playlist windows");
  // The fast tick every 16 ms and the display tick every 20 ms.
  const auto ticks = [&](int seconds) {
    for (int ms = 0; ms < seconds * 1000; ms += 4) {
      if (ms % 16 == 0) frm.TimerSpectrum.Tick();
      if (ms % 20 == 0) frm.TimerScrollTitles.Tick();
    }
  };
  const auto moved = [&](const char* title, const char* track) {
    return QFile::exists(Music() + "/Rock/Artist/Album/" + track + ". " + title + " - Artist.mp3");
  };

  Click(0);
  StartMove();
  ASSERT_TRUE(moved("Alpha", "01"));
  ticks(5);
  EXPECT_TRUE(frm.picWatchList->isVisible());
  for (int index : {0, 1}) EXPECT_TRUE(player::organiser::lstvwMoveSongs(frm, index).View()->isVisible()) << index;
  EXPECT_EQ(Events().count("Closed all playlist windows"), closes);

  Click(0);
  StartMove();
  EXPECT_TRUE(moved("Bravo", "02"));
  EXPECT_FALSE(QFile::exists(bravo));
  EXPECT_TRUE(frm.picWatchList->isVisible());

  Click(5);
  ASSERT_FALSE(frm.picWatchList->isVisible());
  frm.TimerSpectrum.Tick();
  controls::ListView& watch = frm.lvwWatchFLDR();
  ASSERT_TRUE(watch.SelectedItem());
  EXPECT_EQ(frm.sInfoPanelFile, PathOf(watch, watch.SelectedItem()->Index()));
}

TEST_F(MoveSongsTest, SkippedSongsStayAndEachReasonIsToldOnce) {
  player::frmPlayer& frm = Window();
  const QString noTitle = WatchSong("a.mp3", {"", "Artist", "Album", "1", "Rock"});
  const QString other = WatchSong("b.mp3", {"Title", "Artist", "Album", "2", "Other"});
  const QString noAlbumInDeck = WatchSong("c.mp3", {"Title", "Artist", "", "3", "Rock"});
  const QString noTitleAgain = WatchSong("d.mp3", {"", "Artist", "Album", "4", "Rock"});
  const QString good = WatchSong("e.mp3", {"Good", "Artist", "Album", "5", "Rock"});
  frm.DeckP1.sFilename = noAlbumInDeck;
  MoveAll();
  EXPECT_EQ(ToList(), (QStringList{noTitle, other, noAlbumInDeck, noTitleAgain}));
  EXPECT_TRUE(QFile::exists(Music() + "/Rock/Artist/Album/05. Good - Artist.mp3"));
  // The third song's two reasons share one message; the fourth song's
  // reason was told at the first and is not told again.
  const QString told = Ticker();
  EXPECT_TRUE(told.contains("Albumempty")) << told.toStdString();
  EXPECT_TRUE(told.contains("loadedinanyplayer")) << told.toStdString();
  EXPECT_FALSE(told.contains("Title/Artist")) << told.toStdString();
  EXPECT_EQ(frm.lvwWatchFLDR().ListItems.Count(), 4);
  EXPECT_EQ(frm.lvwWatchFLDR().ListItems(4).Text(), "4");  // renumbered
  EXPECT_EQ(PathOf(frm.lvwFull(), 1), Music() + "/Rock/Artist/Album/05. Good - Artist.mp3");
}

TEST_F(MoveSongsTest, AnEmptyToListIsRefusedWithoutPausingTheScanner) {
  WatchSong("a.mp3", {"Title", "Artist", "Album", "1", "Rock"});
  MarkStatus();
  OpenPanel();
  StartMove();
  EXPECT_TRUE(Told("Add songs to the 'To' list!")) << Ticker().toStdString();
  EXPECT_EQ(Status(), "OFF");
}

// The start-up's marker for a move folder never set would make a folder
// "C:\CONFIGURE THIS" in the working folder.
TEST_F(MoveSongsTest, AMoveFolderNotSetIsRefusedNamingTheSetting) {
  const QString path = WatchSong("a.mp3", {"Title", "Artist", "Album", "1", "Rock"});
  modVariables::sOrganizePath = "C:\\CONFIGURE THIS";
  MarkStatus();
  MoveAll();
  EXPECT_TRUE(Told("AUTOORGANIZEMOVEPATH")) << Ticker().toStdString();
  EXPECT_EQ(ToList(), QStringList{path});
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_FALSE(QDir("C:\\CONFIGURE THIS").exists());
  EXPECT_EQ(Status(), "OFF");
}

// A Watch Folder list file may name any file: only songs inside a watch
// folder are moved.
TEST_F(MoveSongsTest, AFileOutsideTheWatchFoldersIsNotMoved) {
  const QString outside = TaggedSong(TempFolder() + "elsewhere.mp3", {"Title", "Artist", "Album", "1", "Rock"});
  AddRow(Window().lvwWatchFLDR(), "Title", "Artist", outside);
  MoveAll();
  EXPECT_TRUE(QFile::exists(outside));
  EXPECT_EQ(ToList(), QStringList{outside});
}

// A pattern is typed by hand: one that climbs out of the move folder
// moves nothing, and the DJ hears that the pattern is at fault, not the
// songs' tags.
TEST_F(MoveSongsTest, APatternLeavingTheMoveFolderIsRefusedAsThePatterns) {
  const QString path = WatchSong("a.mp3", {"Title", "Artist", "Album", "1", "Rock"});
  for (const char* pattern : {"\\..\\..\\%title%", "\\%genre%\\", "\\%genre%\\.\\%title%"}) {
    Window().cboSongInfo(4).AddItem(pattern);
    Window().cboSongInfo(4).setListIndex(Window().cboSongInfo(4).ListCount() - 1);
    MarkStatus();
    MoveAll();
    EXPECT_TRUE(QFile::exists(path)) << pattern;
    EXPECT_EQ(ToList(), QStringList{path}) << pattern;
    EXPECT_TRUE(Told("This pattern makes no file name inside the move folder!")) << Ticker().toStdString();
    EXPECT_EQ(Status(), "OFF") << pattern;
  }
  EXPECT_FALSE(QFile::exists(QDir::cleanPath(Music() + "/../../Title.mp3")));
}

// Every reason a song stays reaches the ticker, not only the event log.
TEST_F(MoveSongsTest, EachRefusalIsToldOnTheTicker) {
  struct Case {
    const char* why;
    std::function<QString()> song;  // puts one song into the Watch Folder list
    const char* told;
  };
  const Case cases[] = {
      {"a tag that makes no folder name",
       [&] { return WatchSong("dots.mp3", {"Title", "Artist", "..", "1", "Rock"}); },
       "Files whose tags make no folder or file name will not be moved!"},
      {"a file already at the new name",
       [&] {
         WriteFile(Music() + "/Rock/Artist/Album/01. Taken - Artist.mp3", "already there");
         return WatchSong("taken.mp3", {"Taken", "Artist", "Album", "1", "Rock"});
       },
       "Files whose new name is taken already will not be moved!"},
      {"a song outside the watch folders",
       [&] {
         const QString outside = TaggedSong(TempFolder() + "elsewhere.mp3", {"Title", "Artist", "Album", "1", "Rock"});
         AddRow(Window().lvwWatchFLDR(), "Title", "Artist", outside);
         return outside;
       },
       "Files outside the watch folders will not be moved!"},
  };
  for (const Case& c : cases) {
    Window().lvwWatchFLDR().ListItems.Clear();
    const QString path = c.song();
    const QByteArray bytes = ReadFile(path);
    MoveAll();
    EXPECT_TRUE(Told(c.told)) << c.why << ": " << Ticker().toStdString();
    EXPECT_EQ(ToList(), QStringList{path}) << c.why;
    EXPECT_EQ(ReadFile(path), bytes) << c.why;
  }
  EXPECT_EQ(ReadFile(Music() + "/Rock/Artist/Album/01. Taken - Artist.mp3"), "already there");
}

// A link among the folders under the move folder may lead anywhere: a song
// goes only where the link leads into the move folder itself.
TEST_F(MoveSongsTest, ALinkUnderTheMoveFolderLeadingOutKeepsTheSong) {
  const QString elsewhere = TempFolder() + "elsewhere";
  QDir().mkpath(elsewhere);
  QDir().mkpath(Music() + "/Pop music");
  ASSERT_TRUE(QFile::link(elsewhere, Music() + "/Rock"));
  ASSERT_TRUE(QFile::link(Music() + "/Pop music", Music() + "/Pop"));
  const QString rock = WatchSong("rock.mp3", {"Title", "Band A", "Album", "1", "Rock"});
  const QString pop = WatchSong("pop.mp3", {"Title", "Band B", "Album", "1", "Pop"});
  MoveAll();
  EXPECT_EQ(ToList(), QStringList{rock});
  EXPECT_TRUE(QFile::exists(rock));
  EXPECT_TRUE(QDir(elsewhere).isEmpty());
  EXPECT_TRUE(Told("Files whose new folder leads out of the move folder will not be moved!")) << Ticker().toStdString();
  EXPECT_FALSE(QFile::exists(pop));
  EXPECT_TRUE(QFile::exists(Music() + "/Pop music/Band B/Album/01. Title - Band B.mp3"));
}

// The Start button asks a running move to stop: the song in hand is
// finished, the rest stay, and the scanner runs again.
TEST_F(MoveSongsTest, StopDuringAMoveEndsItAfterTheSongInHand) {
  player::frmPlayer& frm = Window();
  QStringList paths;
  for (int i = 1; i <= 3; ++i)
    paths << WatchSong(QString("s%1.mp3").arg(i), {QString("T%1").arg(i), "Artist", "Album", "1", "Rock"});
  OpenPanel();
  Click(1);
  Click(4);
  // The first song's re-linking lets events run: the DJ presses Stop then.
  bool pressed = false;
  QString statusDuring;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    clock.Advance(0.02);  // a screen frame passes before the move's next pump
    if (pressed || frm.lblPlaylistInfo()(15).Caption() != "Changing playlist filenames") return;
    pressed = true;
    statusDuring = Status();
    EXPECT_TRUE(frm.picMSButtons(5).isHidden());
    EXPECT_EQ(frm.picMSButtons(4).Picture(), frm.imgTimerPics.ListImages(62).Picture);
    Click(4);
    // The press on STOP shows no sinking, the release the other STOP.
    EXPECT_EQ(frm.picMSButtons(4).Picture(), frm.imgTimerPics.ListImages(61).Picture);
  });
  timer.start(0);
  ClickButton(frm, 102);
  timer.stop();
  ASSERT_TRUE(pressed);
  EXPECT_EQ(statusDuring, "PAUSE");
  EXPECT_EQ(ToList(), (QStringList{paths[1], paths[2]}));
  EXPECT_EQ(Status(), "RUN");
  EXPECT_FALSE(frm.picMSButtons(5).isHidden());
  EXPECT_EQ(frm.picMSButtons(4).Picture(), frm.imgTimerPics.ListImages(59).Picture);
}

// An error during a move answered with Abort still lets the scanner run
// again and gives the panel back.
TEST_F(MoveSongsTest, AnAbortedMoveStillEndsTheRun) {
  player::frmPlayer& frm = Window();
  const QString path = WatchSong("a.mp3", {"Title", "Artist", "Album", "1", "Rock"});
  // The move folder is a file: its folders cannot be made.
  WriteFile(Music(), "a file");
  modErrorHandling::sErrorProfile = "JUSTNOTIFY";
  dialogs.ExpectMsgBox("", platform::vbAbort);
  MoveAll();
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_EQ(Status(), "RUN");
  EXPECT_FALSE(frm.bMovingFiles);
  EXPECT_FALSE(frm.picMSButtons(5).isHidden());
  EXPECT_TRUE(frm.picMSButtons(6).isHidden());
}

}  // namespace
}  // namespace player_test
