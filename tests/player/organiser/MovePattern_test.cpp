// The new path a song's tags and the chosen folder pattern give, and the
// pattern list the window's load fills.
#include <QFile>
#include <gtest/gtest.h>

#include "player/organiser/MovePattern.h"
#include "player/organiser/MoveSongOrganizers.h"
#include "player/organiser/OrganiserTest.h"

namespace player_test {
namespace {

using player::organiser::BuildTargetPath;
using player::organiser::SongTags;

// Levels of a pattern are split by backslashes and tags go in as %name%; the cases below show the
// default giving genre, artist and album folders and a name of two-digit track, title and artist,
// so track "7" turns into "07." and an empty track into "00.".
const QString kDefault = "\\%genre%\\%artist%\\%album%\\%track%. %title% - %artist%";

// Each case joins a root with a pattern filled from the tags; a nullopt expectation means the path
// is refused, as for a level of "..", a level the tags leave empty, a control character or a
// pattern ending in a backslash.
TEST(MovePattern, TagsMakeTheFoldersAndTheName) {
  struct Case {
    const char* what;
    QString root, pattern;
    SongTags tags;
    QString extension;
    std::optional<QString> expected;
  };
  // Tags in the order title, artist, album, track, genre: this song gives "/m/Rock/Band/Disc/07.
  // Song - Band.mp3".
  const SongTags song{"Song", "Band", "Disc", "7", "Rock"};
  const Case cases[] = {
      {"default pattern", "/m", kDefault, song, ".mp3", "/m/Rock/Band/Disc/07. Song - Band.mp3"},
      {"root ending in a slash", "/m/", kDefault, song, ".mp3", "/m/Rock/Band/Disc/07. Song - Band.mp3"},
      {"extension keeps its case", "/m", kDefault, song, ".MP3", "/m/Rock/Band/Disc/07. Song - Band.MP3"},
      {"two-digit track", "/m", kDefault, {"Song", "Band", "Disc", "12", "Rock"}, ".mp3",
       "/m/Rock/Band/Disc/12. Song - Band.mp3"},
      {"no track number", "/m", kDefault, {"Song", "Band", "Disc", "", "Rock"}, ".mp3",
       "/m/Rock/Band/Disc/00. Song - Band.mp3"},
      {"%artist% in a title gets the artist", "/m", kDefault, {"%artist% live", "Band", "Disc", "1", "Rock"}, ".ogg",
       "/m/Rock/Band/Disc/01. Band live - Band.ogg"},
      {"a % left becomes !!!", "/m", kDefault, {"100% Pure", "Band", "Disc", "1", "Rock"}, ".mp3",
       "/m/Rock/Band/Disc/01. 100!!! Pure - Band.mp3"},
      {"unknown placeholder", "/m", "\\%year%\\%title%", song, ".mp3", "/m/!!!year!!!/Song.mp3"},
      {"slashes and ? leave the tags", "/m", kDefault, {"Why?", "AC/DC", "Disc", "1", "Hard/Rock"}, ".mp3",
       "/m/HardRock/ACDC/Disc/01. Why - ACDC.mp3"},
      {"a genre of dots would climb out", "/m", kDefault, {"Song", "Band", "Disc", "1", ".."}, ".mp3", std::nullopt},
      {"a title of .. as the name", "/m", "\\%title%", {"..", "Band", "Disc", "1", "Rock"}, ".mp3", std::nullopt},
      {".. in the pattern", "/m", "\\..\\%title%", song, ".mp3", std::nullopt},
      {"a level the tags leave empty", "/m", "\\%album%\\%title%", {"Song", "Band", "???", "1", "Rock"}, ".mp3",
       std::nullopt},
      {"a control character in the pattern", "/m", "\\a\tb\\%title%", song, ".mp3", std::nullopt},
      {"a pattern without a name", "/m", "\\%genre%\\", song, ".mp3", std::nullopt},
  };
  // The case's description goes with each failure so the failing row can be told apart.
  for (const Case& c : cases)
    EXPECT_EQ(BuildTargetPath(c.root, c.pattern, c.tags, c.extension), c.expected) << c.what;
}

class PatternListTest : public OrganiserTest {
 protected:
  // The window's combo box at index 4 holds the patterns; its entries are read from index 0 up to
  // ListCount minus one.
  QStringList Patterns() {
    QStringList patterns;
    controls::ComboBox& box = Window().cboSongInfo(4);
    for (int i = 0; i < box.ListCount(); ++i) patterns << box.List(i);
    return patterns;
  }
};

TEST_F(PatternListTest, PatternsComeFromTheFileLowerCasedOrAreTheBuiltInOnes) {
  struct Case {
    const char* what;
    std::optional<QByteArray> file;
    QStringList expected;
  };
  const QStringList builtIn = player::organiser::BuiltInPatterns();
  // Lines end only at "\r\n": blank lines are dropped, a line of two spaces is kept, and a text
  // using "\n" alone stays one lower-cased entry.
  const Case cases[] = {
      {"no file", std::nullopt, builtIn},
      {"empty file", QByteArray(), builtIn},
      {"one pattern", "\\Music\\%Artist%\\%Title%\r\n", {"\\music\\%artist%\\%title%"}},
      {"blank lines between", "\\a\\%title%\r\n\r\n\\b\\%title%", {"\\a\\%title%", "\\b\\%title%"}},
      {"a line of two blanks", "\r\n  \r\n\r\n", {"  "}},
      {"line feeds alone end no line", "\\A\n\\b\n", {"\\a\n\\b\n"}},
  };
  // The window's load reads the file; each later case reads it again.
  Load();
  // With no pattern file written, the window's load alone gives the built-in list.
  EXPECT_EQ(Patterns(), builtIn);
  for (const Case& c : cases) {
    const QString path = Profile("movesongorganizers.lst");
    // Removing the file first lets the "no file" case find none; the other cases write theirs.
    QFile::remove(path);
    if (c.file) WriteFile(path, *c.file);
    // Emptied before each load so entries from the previous case cannot mix into the expected
    // list.
    Window().cboSongInfo(4).Clear();
    player::organiser::LoadMoveSongOrganizers(Window());
    EXPECT_EQ(Patterns(), c.expected) << c.what;
    // Every load selects the first entry.
    EXPECT_EQ(Window().cboSongInfo(4).ListIndex(), 0) << c.what;
  }
}

// A file of line ends only is no empty file: it gives no pattern and does
// not bring in the built-in ones; the failed selection is reported.
TEST_F(PatternListTest, AFileOfLineEndsOnlyLeavesTheListEmptyAndReportsIt) {
  Load();
  WriteFile(Profile("movesongorganizers.lst"), "\r\n\r\n");
  Window().cboSongInfo(4).Clear();
  // Cleared first so the check below sees only this load's report.
  modVariables::sErrorText.clear();
  player::organiser::LoadMoveSongOrganizers(Window());
  EXPECT_EQ(Patterns(), QStringList());
  EXPECT_TRUE(modVariables::sErrorText.contains("LoadMoveSongOrganizers")) << modVariables::sErrorText.toStdString();
}

}  // namespace
}  // namespace player_test
