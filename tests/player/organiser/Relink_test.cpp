// A moved song's old path replaced by its new one: in list texts (whole
// values only), in the lists in memory, and in the files of every profile
// of the profile list.
#include <QFileInfo>

#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "lists/PlaylistFile.h"
#include "player/organiser/OrganiserTest.h"
#include "player/organiser/Relink.h"
#include "player/stats/PlayLogs.h"

namespace player_test {
namespace {

using player::organiser::ReplaceWholeValues;

TEST(Relink, OnlyWholeValuesAreReplaced) {
  const QString o = "/w/a.mp3", n = "/m/A.mp3";
  struct Case {
    const char* what;
    QString text, expected;
  };
  const Case cases[] = {
      {"a TAB field", "1\t/w/a.mp3\r\n", "1\t/m/A.mp3\r\n"},
      {"every row", "/w/a.mp3\r\nx\t/w/a.mp3\r\n", "/m/A.mp3\r\nx\t/m/A.mp3\r\n"},
      {"an old quoted value", "\"t\",\"/w/a.mp3\"\r\n", "\"t\",\"/m/A.mp3\"\r\n"},
      {"a longer path it begins", "x\t/w/a.mp3.bak\r\n", "x\t/w/a.mp3.bak\r\n"},
      {"a path it ends", "x\t/old/w/a.mp3\r\n", "x\t/old/w/a.mp3\r\n"},
      {"other letter case", "x\t/W/A.MP3\r\n", "x\t/W/A.MP3\r\n"},
      {"inside a title", "my /w/a.mp3 mix\t/w/b.mp3\r\n", "my /w/a.mp3 mix\t/w/b.mp3\r\n"},
      {"quotes not around a value", "\"x /w/a.mp3\"\r\n", "\"x /w/a.mp3\"\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReplaceWholeValues(c.text, o, n), c.expected) << c.what;
}

class RelinkTest : public OrganiserTest {
 protected:
  QString Root() const { return modVariables::sBasePath.chopped(QString("Default/").size()); }
  void Relink(const QString& oldPath, const QString& newPath) {
    player::organiser::UpdatePlaylistFilenames(Window(), oldPath, newPath);
  }
};

TEST_F(RelinkTest, EveryRowOfTheListsInMemoryFollows) {
  player::frmPlayer& frm = Load();
  AddRow(frm.lvwDJPlaylist(), "t", "a", "/w/a.mp3");
  AddRow(frm.lvwDJPlaylist(), "t", "a", "/w/a.mp3.bak");
  AddRow(frm.lvwDJPlaylist(), "t", "a", "/w/a.mp3");
  AddRow(frm.lvwMostPlayed(), "t", "a", "/w/a.mp3");
  frm.sNewSongsTotal.add("/w/a.mp3");
  Relink("/w/a.mp3", "/m/a.mp3");
  EXPECT_EQ(PathOf(frm.lvwDJPlaylist(), 1), "/m/a.mp3");
  EXPECT_EQ(PathOf(frm.lvwDJPlaylist(), 2), "/w/a.mp3.bak");
  EXPECT_EQ(PathOf(frm.lvwDJPlaylist(), 3), "/m/a.mp3");
  EXPECT_EQ(PathOf(frm.lvwMostPlayed(), 1), "/m/a.mp3");
  EXPECT_TRUE(frm.sNewSongsTotal.contains(u"/m/a.mp3"));
  EXPECT_FALSE(frm.sNewSongsTotal.contains(u"/w/a.mp3"));
}

TEST_F(RelinkTest, FilesOfEveryListedProfileFollowAndUntouchedOnesKeepTheirTime) {
  Load();
  modVariables::sProfileRoot = Root();
  WriteFile(Root() + "profiles.vlm", "\"Default\",\"d\",\"c\"\r\n\"Club\",\"d\",\"c\"\r\n\"..\",\"d\",\"c\"\r\n");
  const QString club = Root() + "Club/";
  WriteFile(club + "playlists/requests.vlm", "1\tt\ta\t1:00\tRock\t/w/a.mp3\r\n\r\n\r\n");
  WriteFile(club + "playlists/saved/set.SPL", "1\tt\ta\t1:00\tRock\t/w/a.mp3");
  WriteFile(club + "playlists/saved/other.spl", "1\tt\ta\t1:00\tRock\t/w/b.mp3\r\n");
  const QDateTime before = QFileInfo(club + "playlists/saved/other.spl").lastModified();
  // A profile name that would lead out of the root is passed over.
  const QString outside = QDir::cleanPath(Root() + "../playlists/requests.vlm");
  WriteFile(outside, "x\t/w/a.mp3\r\n");
  Relink("/w/a.mp3", "/m/a.mp3");
  EXPECT_EQ(ReadFile(club + "playlists/requests.vlm"), "1\tt\ta\t1:00\tRock\t/m/a.mp3\r\n");
  EXPECT_EQ(ReadFile(club + "playlists/saved/set.SPL"), "1\tt\ta\t1:00\tRock\t/m/a.mp3\r\n");
  EXPECT_EQ(QFileInfo(club + "playlists/saved/other.spl").lastModified(), before);
  EXPECT_EQ(ReadFile(outside), "x\t/w/a.mp3\r\n");
}

// "<BR>" in a title is the title's own text. Were it taken for a line
// break, the rewrite would cut the song's row in two rows that name no song
// (one without a path, one with its fields in the wrong columns); at the
// end of the file it is the last path's own tail, and stays too.
TEST_F(RelinkTest, ALiteralBRInATitleStaysTextSoTheSongsRowStaysWhole) {
  Load();
  modVariables::sProfileRoot = Root();
  WriteFile(Root() + "profiles.vlm", "\"Default\",\"d\",\"c\"\r\n");
  const QString set = WriteFile(Profile("playlists/saved/set.spl"),
                                "1\tLive <BR> Edit\tBand\t1:00\tRock\t/w/a.mp3\r\n"
                                "2\tOther\tBand\t2:00\tPop\t/w/b.mp3<BR>\r\n");
  Relink("/w/a.mp3", "/m/a.mp3");
  const lists::ReadRows read = lists::ReadPlaylistV2(QString::fromUtf8(ReadFile(set)));
  ASSERT_EQ(read.rows.size(), 2u);
  EXPECT_EQ(read.rows[0], (lists::StoredRow{"1", "Live <BR> Edit", "Band", "1:00", "Rock", "/m/a.mp3"}));
  EXPECT_EQ(read.rows[1].Filename, "/w/b.mp3<BR>");
}

// A day's play log as the play counting writes it (every field quoted, the
// path last, a double quote inside a field stored as "CHR(34)") follows a
// moved song, a path with quotes in it too; a longer path that begins with
// the old one stays.
TEST_F(RelinkTest, ADaysPlayLogFollowsInItsQuotedForm) {
  Load();
  modVariables::sProfileRoot = Root();
  WriteFile(Root() + "profiles.vlm", "\"Default\",\"d\",\"c\"\r\n");
  const QString log = Profile("config/dailyplays/12-13-2026/todaysplays.log");
  QDir().mkpath(QFileInfo(log).path());
  struct Case {
    const char* oldPath;
    const char* newPath;
  };
  for (const Case c : {Case{"/w/a.mp3", "/m/a.mp3"}, Case{"/w/say \"hi\".mp3", "/m/say hi.mp3"}}) {
    SCOPED_TRACE(c.oldPath);
    QFile::remove(log);
    player::stats::AppendPlayRecord(log, {"Say \"Hi\"", "Band", "8:00:00 PM", c.oldPath});
    player::stats::AppendPlayRecord(log, {"Other", "Band", "8:05:00 PM", QString(c.oldPath) + ".bak"});
    Relink(c.oldPath, c.newPath);
    const QStringList lines = player::stats::PlayRecordLines(QString::fromUtf8(ReadFile(log)));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(player::stats::ReadPlayRecord(lines[0]),
              (QStringList{"Say \"Hi\"", "Band", "8:00:00 PM", c.newPath}));
    EXPECT_EQ(player::stats::ReadPlayRecord(lines[1]).last(), QString(c.oldPath) + ".bak");
  }
  EXPECT_EQ(ReadFile(log), "\"Say CHR(34)HiCHR(34)\",\"Band\",\"8:00:00 PM\",\"/m/say hi.mp3\"\r\n"
                           "\"Other\",\"Band\",\"8:05:00 PM\",\"/w/say CHR(34)hiCHR(34).mp3.bak\"\r\n");
}

// A profile started by itself never sets the root the profile window
// chose: the global settings' root serves.
TEST_F(RelinkTest, AfterAnAutomaticStartTheGlobalRootServes) {
  Load();
  modVariables::sProfileRoot.clear();
  modINIMod::WriteINI("PROFILE", "LOCATIONPROFILEROOT", Root(), frame::GlobalSettingsFile());
  WriteFile(Root() + "profiles.vlm", "\"Default\",\"d\",\"c\"\r\n");
  WriteFile(Profile("playlists/djplaylist.vlm"), "1\tt\ta\t1:00\tRock\t/w/a.mp3\r\n");
  Relink("/w/a.mp3", "/m/a.mp3");
  EXPECT_EQ(ProfileFile("playlists/djplaylist.vlm"), "1\tt\ta\t1:00\tRock\t/m/a.mp3\r\n");
}

}  // namespace
}  // namespace player_test
