// The iPod list: finding the iPod among the removable volumes, reading its
// song database (a made-up one here), and exporting a list as an iPod
// playlist on the desktop.
#include <QFile>
#include <QFileInfo>

#include "platform/RemovableVolumes.h"
#include "player/organiser/IPodDatabaseBuilder.h"
#include "player/organiser/OrganiserTest.h"
#include "player/organiser/iPod.h"
#include "songs/IPodDatabase.h"

namespace player_test {
namespace {

TEST(IPodDatabase, ReadsTracksAndTellsDamage) {
  const QByteArray good = Database({{185000, {{1, "Song"}, {4, "Band"}, {2, ":iPod_Control:Music:F05:AB.mp3"}, {99, "x"}, {5, "Pop"}}},
                                    {500, {{1, "Short"}}}});
  const songs::IPodDatabase read = songs::ReadIPodDatabase(good);
  ASSERT_TRUE(read.complete);
  ASSERT_EQ(read.songs.size(), 2u);
  EXPECT_EQ(read.songs[0].sTitle, "Song");
  EXPECT_EQ(read.songs[0].sArtist, "Band");
  EXPECT_EQ(read.songs[0].sGenre, "Pop");
  EXPECT_EQ(read.songs[0].sLocation, "/iPod_Control/Music/F05/AB.mp3");
  EXPECT_EQ(read.songs[0].sTime, "3:05");
  EXPECT_EQ(read.songs[1].sTime, "0:00");  // half a second rounds to even
  EXPECT_EQ(songs::IPodTime(1500), "0:02");
  EXPECT_EQ(songs::IPodTime(600000), "10:00");

  struct Case {
    const char* what;
    QByteArray bytes;
    size_t songs;
  };
  QByteArray cut = good;
  cut.chop(10);
  QByteArray zeroObject = Database({{1000, {{1, "A"}}}});
  PutLong(zeroObject, 104 + 96 + 92 + 0x9c + 8, 0);  // an object that would not move the walk
  // A track item of header length 0 without objects, announced four
  // billion times: a walk that stands still.
  QByteArray standStill = Database({{1000, {}}}, 0xffffffffu);
  PutLong(standStill, 104 + 96 + 92 + 4, 0);
  const Case damaged[] = {
      {"empty file", {}, 0},
      {"cut short", cut, 1},
      {"announces more tracks than it holds", Database({{1000, {{1, "A"}}}}, 0xffffffffu), 1},
      {"an object of length 0", zeroObject, 0},
      {"a track item that does not move the walk", standStill, 0},
      {"headers pointing past the end", QByteArray("mhbd\xff\xff\xff\x7f", 8), 0},
  };
  for (const Case& c : damaged) {
    const songs::IPodDatabase r = songs::ReadIPodDatabase(c.bytes);
    EXPECT_FALSE(r.complete) << c.what;
    EXPECT_FALSE(r.damage.isEmpty()) << c.what;
    EXPECT_EQ(r.songs.size(), c.songs) << c.what;
  }
  EXPECT_TRUE(songs::ReadIPodDatabase(Database({})).complete);
}

class IPodTest : public OrganiserTest {
 protected:
  void SetUp() override {
    OrganiserTest::SetUp();
    platform::SetRemovableVolumes([this] { return volumes; });
    Load();
  }
  void TearDown() override {
    platform::SetRemovableVolumes(nullptr);
    OrganiserTest::TearDown();
  }
  QString Volume(const QString& name, const std::optional<QByteArray>& database) {
    const QString folder = TempFolder() + "media/" + name;
    QDir().mkpath(folder);
    if (database) WriteFile(folder + "/iPod_Control/iTunes/iTunesDB", *database);
    volumes << folder;
    return folder;
  }
  void Refresh() { ClickButton(Window(), 162); }
  QString Status() { return Window().lblPlaylistInfo()(20).Caption(); }
  QStringList volumes;
};

TEST_F(IPodTest, TheFirstVolumeHoldingADatabaseFillsTheListWithItsMp3Songs) {
  Volume("stick", std::nullopt);
  const QString ipod = Volume("IPOD", Database({{185000, {{1, "One"}, {4, "A"}, {5, "Pop"}, {2, ":M:1.mp3"}}},
                                                 {1000, {{1, "Two"}, {2, ":M:2.MP3"}}},
                                                 {1000, {{1, "Three"}, {2, ":M:3.m4a"}}},
                                                 {61000, {{1, "Four"}, {2, ":M:4.mp3"}}}}));
  Volume("second", Database({}));
  player::frmPlayer& frm = Window();
  player::views::ShowPage(frm, 10);
  frm.iViewPLIndex = 10;
  Refresh();
  EXPECT_EQ(Status(), "Loaded all MP3 type files on iPod!");
  EXPECT_EQ(frm.lblPlaylistInfo()(1).Caption(), "Count: 2");
  EXPECT_EQ(iPod::sIPodDrive, ipod);
  controls::ListView& list = frm.lvwIPod();
  ASSERT_EQ(list.ListItems.Count(), 2);
  EXPECT_EQ(list.ListItems(1).Text(), "1");
  EXPECT_EQ(list.ListItems(1).SubItems(1), "0.0");
  EXPECT_EQ(list.ListItems(1).SubItems(2), "One");
  EXPECT_EQ(list.ListItems(1).SubItems(4), "3:05");
  EXPECT_EQ(list.ListItems(1).SubItems(6), ipod + "/M/1.mp3");
  EXPECT_EQ(list.ListItems(2).Text(), "2");
  EXPECT_EQ(list.ListItems(2).SubItems(2), "Four");
  EXPECT_TRUE(iPod::OnTheIPod(ipod + "/M/1.mp3"));
}

// The volume searched last is no iPod when none held a database: songs on
// it must not count as the iPod's.
TEST_F(IPodTest, WithoutAnIPodTheListStaysAndNoDriveIsSet) {
  Volume("IPOD", Database({{1000, {{1, "One"}, {2, ":1.mp3"}}}}));
  Refresh();
  ASSERT_EQ(Window().lvwIPod().ListItems.Count(), 1);
  volumes = {};
  const QString stick = Volume("stick", std::nullopt);
  Refresh();
  EXPECT_EQ(Status(), "No iPod found!");
  EXPECT_EQ(Window().lvwIPod().ListItems.Count(), 1);
  EXPECT_TRUE(iPod::sIPodDrive.isEmpty());
  EXPECT_FALSE(iPod::OnTheIPod(stick + "/song.mp3"));
}

TEST_F(IPodTest, ADamagedDatabaseShowsTheSongsBeforeTheDamage) {
  Volume("IPOD", Database({{1000, {{1, "One"}, {2, ":1.mp3"}}}, {1000, {{1, "Two"}, {2, ":2.mp3"}}}}, 1000000));
  Refresh();
  EXPECT_EQ(Window().lvwIPod().ListItems.Count(), 2);
  EXPECT_TRUE(Status().contains("damaged")) << Status().toStdString();
}

// The database comes with the volume: a location that climbs out of the
// mount, or passes a link that leads out, names a file of someone else's,
// which Remove would delete and loading would tag with its song ID.
TEST_F(IPodTest, TracksLyingOutsideTheIPodAreLeftOutAndCounted) {
  const QString outside = WriteFile(TempFolder() + "outside/keep.mp3", "the DJ's own song");
  WriteFile(TempFolder() + "media/IPODX/keep.mp3", "beside the iPod");
  const QString ipod = TempFolder() + "media/IPOD";
  const QString music = ipod + "/iPod_Control/Music/";
  WriteFile(music + "F00/good.mp3", "song");
  ASSERT_TRUE(QFile::link(TempFolder() + "outside", music + "out"));
  ASSERT_TRUE(QFile::link(music + "F00", music + "in"));
  ASSERT_TRUE(QFile::link(TempFolder() + "nowhere", music + "gone"));
  const char* const locations[] = {
      ":iPod_Control:Music:F00:good.mp3",    // listed
      ":..:..:outside:keep.mp3",
      ":iPod_Control:Music:out:keep.mp3",    // a link that leads out
      ":iPod_Control:Music:in:good.mp3",     // listed: the link stays on the iPod
      ":iPod_Control:Music:.:F00:good.mp3",
      ":iPod_Control::Music:F00:good.mp3",
      "X:keep.mp3",                          // beside the mount: <mount>X/keep.mp3
      ":iPod_Control:Music:gone:keep.mp3",   // a link to nowhere
      ":iPod_Control:Music:F00:bad\x01.mp3",  // a control character
  };
  std::vector<Track> tracks;
  for (const char* location : locations) tracks.push_back({1000, {{1, "Keep"}, {2, location}}});
  EXPECT_EQ(Volume("IPOD", Database(tracks)), ipod);
  Refresh();
  controls::ListView& list = Window().lvwIPod();
  ASSERT_EQ(list.ListItems.Count(), 2);
  EXPECT_EQ(list.ListItems(1).SubItems(6), music + "F00/good.mp3");
  EXPECT_EQ(list.ListItems(2).SubItems(6), music + "in/good.mp3");
  EXPECT_EQ(list.ListItems(2).Text(), "2");
  EXPECT_EQ(Status(), "iPod database damaged (7 tracks lie outside the iPod): loaded the other MP3 files.");
  EXPECT_TRUE(iPod::bIPodLoaded);
  EXPECT_EQ(ReadFile(outside), "the DJ's own song");
}

class ExportTest : public OrganiserTest {
 protected:
  void Export(const QString& name) {
    player::frmPlayer& frm = Window();
    ClickButton(frm, 8);
    ClickButton(frm, 110);
    frm.chkLogOptions()(4).setValue(controls::vbChecked);
    controls::TextBox& box = frm.txtMP3Info()(5);
    box.setText(QString());
    QTest::keyClicks(&box, name);
    ClickButton(frm, 118);
  }
  QString Desktop(const QString& name) { return Home() + "Desktop/" + name; }
};

TEST_F(ExportTest, TheListShownGoesToTheDesktopReplacingAFileOfThatName) {
  player::frmPlayer& frm = Load();
  player::views::ShowPage(frm, 2);
  frm.iViewPLIndex = 2;
  AddRow(frm.lvwMostPlayed(), "Title\tWith Tab", "Artist", "/m/a.mp3");
  frm.lvwMostPlayed().ListItems(1).setSubItems(4, "03:25.4");
  Export("Saved Playlist");
  const QStringList lines = QString::fromUtf8(ReadFile(Desktop("Saved Playlist.txt"))).split("\r\n");
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].startsWith("Name\tArtist\tComposer\t"));
  EXPECT_EQ(lines[0].split('\t').size(), 25);
  const QStringList fields = lines[1].split('\t');
  ASSERT_EQ(fields.size(), 25);
  EXPECT_EQ(fields[0], "Title With Tab");
  EXPECT_EQ(fields[5], "Rock");
  EXPECT_EQ(fields[7], "205");
  EXPECT_EQ(fields[24], "/m/a.mp3");
  EXPECT_TRUE(Told("saved to your desktop"));

  // A file of that name is replaced whole, without a question; a link of
  // that name is replaced, and the file it leads to stays as it was.
  WriteFile(Desktop("Mine.txt"), "an older playlist, longer than the new one " + QByteArray(4000, 'x'));
  Export("Mine");
  EXPECT_EQ(ReadFile(Desktop("Mine.txt")), ReadFile(Desktop("Saved Playlist.txt")));
  EXPECT_EQ(Ticker(), "iPodplaylisthasbeensavedtoyourdesktop.");
  WriteFile(Home() + "notes.txt", "the DJ's own notes");
  ASSERT_TRUE(QFile::link(Home() + "notes.txt", Desktop("Linked.txt")));
  Export("Linked");
  EXPECT_EQ(ReadFile(Home() + "notes.txt"), "the DJ's own notes");
  EXPECT_FALSE(QFileInfo(Desktop("Linked.txt")).isSymLink());
  EXPECT_EQ(ReadFile(Desktop("Linked.txt")), ReadFile(Desktop("Saved Playlist.txt")));
  EXPECT_EQ(QDir(Home() + "Desktop").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"Linked.txt", "Mine.txt", "Saved Playlist.txt"}));
}

// A player killed while it exported leaves the save's copy, whole or cut,
// on the desktop, where no start-up sweep looks: the next export takes away
// every copy of an exported playlist there, however fresh, and nothing else.
TEST_F(ExportTest, TheNextExportTakesAwayTheCopiesKilledExportsLeft) {
  Load();
  WriteFile(Desktop(".Gig.txt.velmora-save-Ab12Cd"), "Name\tArtist\tComp");
  WriteFile(Desktop(".Old Set.txt.velmora-save-x9Y8z7"), "a whole playlist\r\n");
  // A copy of a file named "txt" is no list's.
  const QStringList kept = {".letter.odt.velmora-save-Ab12Cd", ".txt.velmora-save-Ab12Cd", "Gig.txt.velmora-save-Ab12Cd",
                            "Gig.txt"};
  for (const QString& name : kept) WriteFile(Desktop(name), "the DJ's own");
  Export("Party");
  EXPECT_EQ(QDir(Home() + "Desktop").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
            QStringList({".letter.odt.velmora-save-Ab12Cd", ".txt.velmora-save-Ab12Cd", "Gig.txt",
                         "Gig.txt.velmora-save-Ab12Cd", "Party.txt"}));
  for (const QString& name : kept) EXPECT_EQ(ReadFile(Desktop(name)), "the DJ's own") << name.toStdString();
}

// The desktop folder is the one the desktop names, made when missing; where
// it cannot be made the playlist goes home. The ticker says where.
TEST_F(ExportTest, APlaylistGoesToTheDesktopTheDesktopNamesOrHome) {
  Load();
  QDir(Home() + "Desktop").removeRecursively();
  Export("Gig");
  EXPECT_TRUE(QFile::exists(Home() + "Desktop/Gig.txt"));
  EXPECT_TRUE(Told("iPod playlist has been saved to your desktop."))
      << Ticker().toStdString();

  const QString userDirs = qEnvironmentVariable("XDG_CONFIG_HOME") + "/user-dirs.dirs";
  WriteFile(userDirs, "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
  Export("Gig");
  EXPECT_TRUE(QFile::exists(Home() + "Schreibtisch/Gig.txt"));
  EXPECT_TRUE(Told("saved to your desktop")) << Ticker().toStdString();

  // A file in the desktop folder's place.
  WriteFile(Home() + "Files/Desktop", "not a folder");
  WriteFile(userDirs, "XDG_DESKTOP_DIR=\"$HOME/Files/Desktop\"\n");
  Export("Gig");
  EXPECT_TRUE(QFile::exists(Home() + "Gig.txt"));
  EXPECT_TRUE(Told("iPod playlist has been saved to your home folder."))
      << Ticker().toStdString();
}

TEST_F(ExportTest, ANameThatIsNoPlainFileNameIsRefusedAndTold) {
  Load();
  for (const QString name : {"../escaped", "sub/list", ".hidden"}) {
    Window().lblMessage->setCaption(QString());
    Export(name);
    EXPECT_TRUE(Told("A playlist name cannot hold / or \\ or begin with a dot!")) << name.toStdString();
  }
  EXPECT_FALSE(QFile::exists(Home() + "escaped.txt"));
  EXPECT_EQ(QDir(Home() + "Desktop").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
}

}  // namespace
}  // namespace player_test
