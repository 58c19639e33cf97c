// Deleting a song for good: file, per-song folder and rows.
#include <QFile>

#include "frame/Messages.h"
#include "player/organiser/OrganiserTest.h"
#include "player/organiser/PermDeleteFile.h"
#include "songs/SongIDLookup.h"

namespace player_test {
namespace {

class PermDeleteTest : public OrganiserTest {
 protected:
  void SetUp() override {
    OrganiserTest::SetUp();
    modVariables::sSongINIPath = Profile("config/songs/");
    Load();
    frame::SetMessageSink([this](const frame::MessageRow& row) { messages << row.Message; });
  }
  void TearDown() override {
    frame::SetMessageSink(nullptr);
    OrganiserTest::TearDown();
  }
  // A song whose comment names its ID, with its per-song folder.
  QString SongWithID(const QString& path, const QString& id) {
    CopyFixture("songs/notag.mp3", path);
    songs::clsMP3 mp3;
    mp3.SetFilePath(path);
    mp3.SetComment("VLM:" + id);
    if (songs::IsSongID(id)) WriteFile(songs::SongINIFile(id), "[SONG INFO]\r\n");
    return path;
  }
  // The ticker's messages, in the order queued.
  std::string Said() const { return messages.join(" | ").toStdString(); }
  QStringList messages;
};

TEST_F(PermDeleteTest, TheFileItsFolderAndItsRowsGo) {
  player::frmPlayer& frm = Window();
  const QString path = SongWithID(Watch() + "a.mp3", "123");
  const QString other = SongWithID(Watch() + "b.mp3", "1234");
  AddRow(frm.lvwDJPlaylist(), "t", "a", path);
  AddRow(frm.lvwDJPlaylist(), "t", "a", other);
  AddRow(frm.lvwFull(), "t", "a", path);
  player::organiser::PermDeleteFile(frm, path);
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_FALSE(QDir(songs::SongINIFolder("123")).exists());
  EXPECT_TRUE(QDir(songs::SongINIFolder("1234")).exists());
  EXPECT_EQ(frm.lvwDJPlaylist().ListItems.Count(), 1);
  EXPECT_EQ(frm.lvwDJPlaylist().ListItems(1).Text(), "1");
  EXPECT_EQ(frm.lvwFull().ListItems.Count(), 0);
  EXPECT_EQ(Said(), "");
}

// A song file that is not deleted keeps its play data: here a link to a
// song, which names the song's ID but is never followed for a delete.
TEST_F(PermDeleteTest, WhileTheFileStaysItsFolderStays) {
  player::frmPlayer& frm = Window();
  const QString song = SongWithID(Watch() + "real.mp3", "77");
  const QString link = Watch() + "link.mp3";
  ASSERT_TRUE(QFile::link(song, link));
  AddRow(frm.lvwDJPlaylist(), "t", "a", link);
  player::organiser::PermDeleteFile(frm, link);
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_TRUE(QFile::exists(song));
  EXPECT_TRUE(QFile::exists(songs::SongINIFile("77")));
  EXPECT_EQ(frm.lvwDJPlaylist().ListItems.Count(), 1);
  EXPECT_EQ(Said(), "");
}

// Whatever stands at the path and is not deleted keeps its rows, without a
// word: here a folder with a song's name.
TEST_F(PermDeleteTest, APathThatStaysKeepsItsRowsWithoutAWord) {
  player::frmPlayer& frm = Window();
  const QString folder = Watch() + "folder.mp3";
  QDir().mkpath(folder);
  AddRow(frm.lvwFull(), "t", "a", folder);
  player::organiser::PermDeleteFile(frm, folder);
  EXPECT_TRUE(QDir(folder).exists());
  EXPECT_EQ(frm.lvwFull().ListItems.Count(), 1);
  EXPECT_EQ(Said(), "");
}

// A song no longer on the disk leaves the lists.
TEST_F(PermDeleteTest, APathThatNamesNothingLeavesTheListsWithoutAWord) {
  player::frmPlayer& frm = Window();
  const QString gone = Watch() + "gone.mp3";
  AddRow(frm.lvwFull(), "t", "a", gone);
  AddRow(frm.lvwFull(), "t", "a", Watch() + "other.mp3");
  player::organiser::PermDeleteFile(frm, gone);
  ASSERT_EQ(frm.lvwFull().ListItems.Count(), 1);
  EXPECT_EQ(frm.lvwFull().ListItems(1).Text(), "1");
  EXPECT_EQ(Said(), "");
}

// The ID goes into a path: one that is no plain number deletes nothing.
TEST_F(PermDeleteTest, AnIDThatIsNoNumberDeletesNoFolder) {
  const QString path = SongWithID(Watch() + "a.mp3", "../..");
  QDir().mkpath(Profile("config/songs"));
  QDir().mkpath(Profile("config/keep"));
  player::organiser::PermDeleteFile(Window(), path);
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(QDir(Profile("config/keep")).exists());
  EXPECT_TRUE(QDir(Profile("config/songs")).exists());
}

}  // namespace
}  // namespace player_test
