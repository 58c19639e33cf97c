/*
 * Tests the per-song INI helpers: finding a song's ID in its MP3 or Ogg comment, querying and
 * saving keys in that song's INI, creating INIs and naming sections. SongWithComment copies an
 * untagged MP3 and writes its comment; MakeINI creates the folder and INI for an ID before the
 * lookups run. Query answers "NONE" when the ID's INI or key is absent and an empty string when
 * the comment gives no usable ID.
 */
#include "SongTest.h"
#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "songs/SongIDLookup.h"
#include "songs/SongINI.h"
#include "songs/clsMP3.h"

namespace songs_test {
namespace {

using namespace songs;

class SongINITest : public SongTest {
 protected:
  // An MP3 whose ID3v1 comment is `comment`.
  QString SongWithComment(const QString& comment, const QString& name = "song.mp3") {
    const QString path = Copy("notag.mp3", name);
    clsMP3 mp3;
    mp3.SetFilePath(path);
    mp3.ReadMP3Info();
    // Fails the test at once if the comment cannot be written, instead of at the lookup.
    EXPECT_TRUE(mp3.SetComment(comment));
    return path;
  }
  // A per-song INI for `id` holding BPM=`bpm` (and EMPTY=).
  void MakeINI(const QString& id, const QString& bpm = "128.0") {
    // The folder is made before WriteINI writes into it; EMPTY tells an empty key ("") apart from
    // a missing one ("NONE").
    QDir().mkpath(SongINIFolder(id));
    modINIMod::WriteINI("SONG INFO", "BPM", bpm, SongINIFile(id));
    modINIMod::WriteINI("SONG INFO", "EMPTY", "", SongINIFile(id));
  }
};

TEST_F(SongINITest, QueryCheckAndSaveFindTheIDInTheComment) {
  MakeINI("123");
  MakeINI("777");
  struct Case {
    QString comment, name, key, query;
    bool check;
  };
  // The prefix must be upper case and every "VLM:" is stripped; non-numbers, "../" and a minus
  // sign give "" and false, while a bare number passes only the check.
  const Case cases[] = {
      {"VLM:123", "a.mp3", "BPM", "128.0", true},
      {"VLM:123", "b.MP3", "BPM", "128.0", true},     // extension in capitals
      {"VLM:123", "c.mp3", "NUMPLAYS", "NONE", true}, // key missing
      {"VLM:123", "d.mp3", "EMPTY", "", true},        // key empty
      {"VLM:555", "e.mp3", "BPM", "NONE", false},     // no INI
      {"vlm:123", "f.mp3", "BPM", "NONE", false},     // prefix in lower case
      {"VLM:abc", "g.mp3", "BPM", "", false},         // not a number
      {"VLM:VLM:777", "h.mp3", "BPM", "128.0", true}, // every "VLM:" removed
      {"777", "i.mp3", "BPM", "NONE", true},          // a bare number: only the check takes it
      {"VLM:../777", "j.mp3", "BPM", "", false},      // no path out of the song folder
      {"VLM:-777", "k.mp3", "BPM", "", false},
  };
  for (const Case& c : cases) {
    // Each case gets its own copy of the untagged MP3 under its own name.
    const QString song = SongWithComment(c.comment, c.name);
    EXPECT_EQ(QuerySongInfo(song, c.key), c.query) << c.comment.toStdString();
    EXPECT_EQ(CheckForSongINIFile(song), c.check) << c.comment.toStdString();
  }
  // A WMA song and an empty path have no ID: "" and false.
  const QString wma = Copy("song.wma");
  EXPECT_EQ(QuerySongInfo(wma, "BPM"), "");
  EXPECT_FALSE(CheckForSongINIFile(wma));
  EXPECT_EQ(QuerySongInfo("", "BPM"), "");
}

TEST_F(SongINITest, TheQueryLogsTheIDText) {
  QuerySongInfo(SongWithComment("VLM:abc"), "BPM");
  // The text after the prefix is logged even when it is not a number.
  EXPECT_TRUE(modVariables::sStartupEvents.startsWith("Query Song Info: abc|"));
}

TEST_F(SongINITest, SaveWritesOnlyIntoAnExistingINI) {
  MakeINI("123");
  // Save overwrites a key of an existing INI but creates no folder for an unknown ID.
  SaveSongInfo(SongWithComment("VLM:123", "a.mp3"), "BPM", "99.5");
  EXPECT_EQ(modINIMod::ReadINI("SONG INFO", "BPM", "x", SongINIFile("123")), "99.5");
  SaveSongInfo(SongWithComment("VLM:456", "b.mp3"), "BPM", "99.5");
  EXPECT_FALSE(QFileInfo::exists(SongINIFolder("456")));
  SaveSongInfo(Copy("song.wma"), "BPM", "1");
  // Checked with contains because the WMA call may log after it.
  EXPECT_TRUE(modVariables::sStartupEvents.contains("Save Song Info: 456|"));
}

TEST_F(SongINITest, TheOggCommentFindsItsINI) {
  MakeINI("12132026833202");
  // The ID comes from the fixture Ogg's comment; UPPER.OGG shows the extension matches in any
  // case.
  EXPECT_EQ(QuerySongInfo(Copy("vendor32.ogg"), "BPM"), "128.0");
  EXPECT_TRUE(CheckForSongINIFile(Copy("vendor32.ogg", "UPPER.OGG")));
}

TEST_F(SongINITest, CreateWritesItsKeysAndKeepsTheRest) {
  MakeINI("123");
  // FILEPATH, ID and LIBDATE are written while the BPM already there is kept.
  CreateSongINIFile("/music/a.mp3", "123");
  const QString ini = SongINIFile("123");
  EXPECT_EQ(modINIMod::ReadINI("SONG INFO", "FILEPATH", "", ini), "/music/a.mp3");
  EXPECT_EQ(modINIMod::ReadINI("SONG INFO", "ID", "", ini), "123");
  EXPECT_EQ(modINIMod::ReadINI("SONG INFO", "LIBDATE", "", ini), "12/13/2026");
  EXPECT_EQ(modINIMod::ReadINI("SONG INFO", "BPM", "", ini), "128.0");
  // An empty ID or one with "../" creates nothing, leaving folder 123 alone.
  CreateSongINIFile("/music/b.mp3", "");
  CreateSongINIFile("/music/b.mp3", "../x");
  EXPECT_EQ(QDir(modVariables::sSongINIPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"123"});
}

TEST_F(SongINITest, AMissingSongFolderIsReported) {
  // Without the INI root Create fails; with trapping on and the JUSTLOG profile the error text
  // names the function.
  QDir(modVariables::sSongINIPath).removeRecursively();
  modErrorHandling::bErrorTrapping = true;
  modErrorHandling::sErrorProfile = "JUSTLOG";
  CreateSongINIFile("/music/a.mp3", "123");
  EXPECT_TRUE(modVariables::sErrorText.contains("CreateSongINIFile")) << modVariables::sErrorText.toStdString();
}

TEST_F(SongINITest, SectionNames) {
  // Section names are CUE or LOOP, the number, then INFO.
  EXPECT_EQ(CueSection(3), "CUE3INFO");
  EXPECT_EQ(LoopSection(5), "LOOP5INFO");
}

}  // namespace
}  // namespace songs_test
