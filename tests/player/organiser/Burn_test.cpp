// Copying the songs of the list shown into ~/Burn from the save box.
#include <QFile>

#include "player/organiser/BurnAndIPodLists.h"
#include "player/organiser/OrganiserTest.h"

namespace player_test {
namespace {

class BurnTest : public OrganiserTest {
 protected:
  void SetUp() override {
    OrganiserTest::SetUp();
    Load();
  }
  void Show(int page) {
    player::views::ShowPage(Window(), page);
    Window().iViewPLIndex = page;
  }
  void Burn() {
    player::frmPlayer& frm = Window();
    ClickButton(frm, 8);
    ClickButton(frm, 110);
    frm.chkLogOptions()(3).setValue(controls::vbChecked);
    ClickButton(frm, 118);
  }
  QString Song(const QString& folder, const QString& name, const QByteArray& bytes = "song") {
    return WriteFile(TempFolder() + folder + "/" + name, bytes);
  }
  QString Burned(const QString& name) { return Home() + "Burn/" + name; }
  QStringList BurnFolder() { return QDir(Home() + "Burn").entryList(QDir::Files, QDir::Name); }
};

TEST_F(BurnTest, ThirtySongsAreCopiedThirtyOneAreTooMany) {
  player::frmPlayer& frm = Window();
  Show(3);
  for (int i = 1; i <= 31; ++i) AddRow(frm.lvwDJPlaylist(), "t", "a", Song("songs", QString("%1.mp3").arg(i)));
  Burn();
  EXPECT_TRUE(BurnFolder().isEmpty());
  EXPECT_TRUE(Told("to many songs")) << Ticker().toStdString();
  frm.lvwDJPlaylist().ListItems.Remove(31);
  Burn();
  EXPECT_EQ(BurnFolder().size(), 30);
  // The box is closed and back in name entry.
  EXPECT_FALSE(frm.picPLMenu()(115).isVisible());
  EXPECT_EQ(frm.chkLogOptions()(3).Value(), controls::vbUnchecked);
  EXPECT_EQ(frm.lblPlaylistInfo()(14).Caption(), "Please enter a playlist name");
}

// The check box tells the DJ where to find the copies.
TEST_F(BurnTest, TheCheckBoxNamesTheFolderTheCopiesGoTo) {
  player::frmPlayer& frm = Window();
  Show(3);
  AddRow(frm.lvwDJPlaylist(), "t", "a", Song("songs", "a.mp3"));
  Burn();
  EXPECT_TRUE(QFile::exists(Home() + "Burn/a.mp3"));
  EXPECT_EQ(frm.chkLogOptions()(3).Caption(), "Copy files to \"~/Burn\" for easy burning");
}

TEST_F(BurnTest, TheLibraryIsRefused) {
  Show(1);
  AddRow(Window().lvwFull(), "t", "a", Song("songs", "a.mp3"));
  Burn();
  EXPECT_TRUE(Told("Cannot copy files from 'Library'")) << Ticker().toStdString();
  EXPECT_FALSE(QDir(Home() + "Burn").exists());
}

// A name taken in the burn folder, by another song of the list or by a
// file already there, is never written over: the copy takes "1_", "2_"...
TEST_F(BurnTest, TakenNamesGetANumberAndNothingIsOverwritten) {
  player::frmPlayer& frm = Window();
  Show(5);
  AddRow(frm.lvwRequests(), "t", "a", Song("one", "song.mp3", "first"));
  AddRow(frm.lvwRequests(), "t", "a", Song("two", "song.mp3", "second"));
  AddRow(frm.lvwRequests(), "t", "a", TempFolder() + "gone.mp3");
  WriteFile(Burned("song.mp3"), "already there");
  Burn();
  EXPECT_EQ(ReadFile(Burned("song.mp3")), "already there");
  EXPECT_EQ(ReadFile(Burned("1_song.mp3")), "first");
  EXPECT_EQ(ReadFile(Burned("2_song.mp3")), "second");
  EXPECT_EQ(BurnFolder().size(), 3);
}

// A burn the player was killed in left the temporary copy of the song it
// was copying: the next burn takes it away, however young, and nothing
// else of the folder.
TEST_F(BurnTest, TheNextBurnTakesAwayTheCopyAKilledBurnLeft) {
  player::frmPlayer& frm = Window();
  Show(3);
  AddRow(frm.lvwDJPlaylist(), "t", "a", Song("songs", "a.mp3"));
  const QString left = WriteFile(Burned(".big.mp3.velmora-save-AbC123"), "part of a song");
  const QString notOurs = WriteFile(Burned(".big.mp3.velmora-save-AbC12"), "someone's");
  Burn();
  EXPECT_FALSE(QFile::exists(left));
  EXPECT_TRUE(QFile::exists(notOurs));
  EXPECT_EQ(BurnFolder(), QStringList{"a.mp3"});
}

// ~/Burn made a link by someone else would take the copies wherever it
// leads.
TEST_F(BurnTest, ABurnFolderThatIsALinkIsRefused) {
  player::frmPlayer& frm = Window();
  Show(3);
  AddRow(frm.lvwDJPlaylist(), "t", "a", Song("songs", "a.mp3"));
  const QString elsewhere = TempFolder() + "elsewhere";
  QDir().mkpath(elsewhere);
  for (const QString& target : {elsewhere, TempFolder() + "nowhere"}) {
    QFile::remove(Home() + "Burn");
    ASSERT_TRUE(QFile::link(target, Home() + "Burn"));
    Burn();
    EXPECT_TRUE(QDir(elsewhere).isEmpty()) << target.toStdString();
    EXPECT_FALSE(QFile::exists(TempFolder() + "nowhere")) << target.toStdString();
    EXPECT_TRUE(Told("~/Burn leads to another folder!")) << Ticker().toStdString();
  }
}

}  // namespace
}  // namespace player_test
