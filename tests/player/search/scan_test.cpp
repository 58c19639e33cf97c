// The text search's scan of the Watch Folder list, the Library and the
// iPod list: what counts as a hit, the order and numbering of the hits,
// their colours, and the rows completed from the song file.
#include "frame/TimeFormat.h"
#include "player/search/SearchTest.h"

namespace player_test {
namespace {

using ScanTest = SearchTest;

// The term is looked for in the six song cells joined by single spaces,
// in any letter case: in the BPM, the time and the whole path too, and
// across the space between two cells; never in the row's number.
TEST_F(ScanTest, TheTermIsLookedForInTheRowText) {
  controls::ListView& library = frm->lvwFull();
  AddRow(library, "128.0", "Night Drive", "Test Tones", "/music/Rock Hits/one.mp3", "03:45.2", "House");
  AddRow(library, "99.5", "Day", "Band", "/music/other/two.ogg", "04:00.0", "Rock");
  AddRow(library, "", "", "", "/music/three.wma", "", "");
  AddRow(library, "1", "Nigh", "tRider", "/music/four.mp3");
  AddRow(library, "2", "Dr \u212A", "Kick", "/music/five.mp3");  // a Kelvin sign ends the title
  struct Case {
    const char* term;
    QStringList titles;
  };
  const Case cases[] = {
      {"rock", {"Night Drive", "Day"}},    // a folder of the path, a genre
      {"ROCK HITS", {"Night Drive"}},
      {"drive test", {"Night Drive"}},     // the end of the title, the space, the artist
      {"NIGHT DRIVE TEST", {"Night Drive"}},  // across the term's second space, not its first
      {"ay band 04:0", {"Day"}},           // across two cells
      {"45.2 house", {"Night Drive"}},     // the time and the genre
      {"99.5", {"Day"}},
      {"ogg", {"Day"}},
      {"=  ", {""}},                       // two spaces: only between the third row's empty cells
      {"= ", {"Night Drive", "Day", "", "Nigh", "Dr \u212A"}},  // one space: every row
      {"1 128", {}},                       // the Num column is not searched
      {"nightrider", {}},                  // the two cells hold it only with no space between
      {"nigh trider", {"Nigh"}},
      {"dr k kick", {"Dr \u212A"}},          // the Kelvin sign is a "k" in any letter case
  };
  for (const Case& c : cases) {
    Search(0, c.term);
    EXPECT_EQ(Titles(), c.titles.isEmpty() ? QStringList{"No Songs Found!"} : c.titles) << c.term;
  }
}

// Watch Folder hits first, then the Library's, then the iPod's, numbered
// on without a gap; a song in two lists is listed twice. Colours: played
// red everywhere; otherwise a Watch Folder hit blue (a new song too), a
// Library hit green when new and the list's colour when not, an iPod hit
// yellow.
TEST_F(ScanTest, HitsComeInListOrderNumberedOnAndColouredByState) {
  const QString played = "/m/Played.mp3", fresh = "/m/New.mp3", both = "/m/Both.mp3", plain = "/m/Plain.mp3";
  frm->sSongsPlayedTotal.add(played.toUpper());  // letter case does not matter
  frm->sSongsPlayedTotal.add(both);
  frm->sNewSongsTotal.add(fresh);
  frm->sNewSongsTotal.add(both);
  AddRow(frm->lvwWatchFLDR(), "1", "w played", "A", played);
  AddRow(frm->lvwWatchFLDR(), "1", "w new", "A", fresh);
  AddRow(frm->lvwWatchFLDR(), "1", "other", "A", "/m/other.mp3");
  AddRow(frm->lvwFull(), "1", "l new", "A", fresh);
  AddRow(frm->lvwFull(), "1", "l new played", "A", both);
  AddRow(frm->lvwFull(), "1", "l plain", "A", plain);
  AddRow(frm->lvwFull(), "1", "l played", "A", played);
  AddRow(frm->lvwIPod(), "1", "i plain", "A", plain);
  AddRow(frm->lvwIPod(), "1", "i played", "A", played);
  Search(3, "/m/");
  EXPECT_EQ(Titles(3), QStringList({"w played", "w new", "other", "l new", "l new played", "l plain", "l played",
                                    "i plain", "i played"}));
  EXPECT_EQ(Column(3, 0), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  const long own = Results(3).ForeColor();
  const std::vector<long> colours = {controls::vbRed,   controls::vbBlue, controls::vbBlue,
                                     controls::vbGreen, controls::vbRed,  own,
                                     controls::vbRed,   controls::vbYellow, controls::vbRed};
  for (int i = 1; i <= 9; ++i) {
    controls::ListItem row = Results(3).ListItems(i);
    EXPECT_EQ(row.ForeColor(), colours[i - 1]) << i;
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(row.ListSubItems(j).ForeColor(), colours[i - 1]) << i << "," << j;
  }
  // The sources keep their rows and colours.
  EXPECT_EQ(frm->lvwFull().ListItems(1).ForeColor(), frm->lvwFull().ForeColor());
  EXPECT_EQ(frm->lvwFull().ListItems.Count(), 4);
}

// A hit with an MP3 or Ogg file and no artist is completed from the file:
// its tags, its length (an Ogg's reads "N/A"), its stored BPM ("0.0" when
// there is none or it is empty), and the file's name when the tag has no
// title. Any other hit keeps its copied texts, an empty title too.
TEST_F(ScanTest, AHitWithoutArtistIsCompletedFromItsFile) {
  const QString tagged = SongWithBpm("tagged.MP3", "Tag Title", "71", "127.5");
  const QString untitled = SongWithBpm("Untitled Song.mp3", "", "72", QString());
  const QString emptyBpm = SongWithBpm("empty.mp3", "Empty Bpm", "73", "");
  const QString ogg = Song("sine440-48k.ogg", "song.ogg");  // no comments
  controls::ListView& library = frm->lvwFull();
  AddRow(library, "1.0", "row title", "", tagged, "09:09.9", "Pop");
  AddRow(library, "2.0", "row title", "", untitled, "09:09.9", "Pop");
  AddRow(library, "3.0", "row title", "", emptyBpm, "09:09.9", "Pop");
  AddRow(library, "4.0", "row title", "", ogg, "09:09.9", "Pop");
  AddRow(library, "5.0", "", "Has Artist", tagged, "09:09.9", "Pop");
  AddRow(library, "6.0", "", "", "/m/song.wma", "09:09.9", "Pop");
  Search(0, "09:09.9");
  songs::clsMP3 mp3;
  mp3.SetFilePath(tagged);
  mp3.ReadMP3Info();
  const QString length = frame::SecondsToTime(mp3.PlayTime());
  EXPECT_EQ(Column(0, 1), QStringList({"127.5", "0.0", "0.0", "0.0", "5.0", "6.0"}));
  EXPECT_EQ(Column(0, 2), QStringList({"Tag Title", "Untitled Song", "Empty Bpm", "song", "", ""}));
  EXPECT_EQ(Column(0, 3), QStringList({"", "", "", "", "Has Artist", ""}));
  EXPECT_EQ(Column(0, 4), QStringList({length, length, length, "N/A", "09:09.9", "09:09.9"}));
  EXPECT_EQ(Column(0, 5), QStringList({"Trance", "Trance", "Trance", "", "Pop", "Pop"}));
  EXPECT_EQ(Column(0, 6), QStringList({tagged, untitled, emptyBpm, ogg, tagged, "/m/song.wma"}));
  EXPECT_NE(length, "09:09.9");
}

// A hit whose file is gone, or whose file gives no length, takes its title
// from the file's name and keeps the time it had (a length the file cannot
// give would read as one second).
TEST_F(ScanTest, AHitWhoseFileGivesNoLengthKeepsItsTime) {
  const QString noHeader = TempFolder() + "Noise.mp3";
  {
    QFile file(noHeader);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
  }
  AddRow(frm->lvwWatchFLDR(), "120.0", "", "", "/gone/away/Gone Song.mp3", "04:20.0", "Pop");
  AddRow(frm->lvwWatchFLDR(), "120.0", "", "", noHeader, "02:10.0", "Pop");
  AddRow(frm->lvwWatchFLDR(), "120.0", "", "", "Plain.mp3", "01:00.0", "Pop");
  Search(0, "=120");
  EXPECT_EQ(Titles(), QStringList({"Gone Song", "Noise", "Plain"}));
  EXPECT_EQ(Column(0, 4), QStringList({"04:20.0", "02:10.0", "01:00.0"}));
  EXPECT_EQ(Column(0, 1), QStringList({"0.0", "0.0", "0.0"}));
}

// Each hit's path is looked up among the played songs. Once the row a hit
// came from is gone, a later look-up must read nothing of that row's texts
// (AddressSanitizer reports it when it does). The path is lower-case and
// not plain ASCII; the row, grown after the next row came, keeps its texts
// in a block of its own, freed with the row.
TEST_F(ScanTest, ALookUpAfterAHitsRowIsGoneReadsNothingOfIt) {
  frm->sSongsPlayedTotal.add("/m/played.mp3");
  controls::ListView& library = frm->lvwFull();
  AddRow(library, "1", "gone", "A", "/m\u00FAsica/\u00E9t\u00E9.mp3");
  AddRow(library, "1", "kept", "A", "/m/kept.mp3");
  library.ListItems(1).setSubItems(2, "gone, with a longer title");
  Search(0, "gone");
  EXPECT_EQ(Titles(), QStringList{"gone, with a longer title"});
  library.ListItems.Remove(1);
  Search(0, "kept");
  EXPECT_EQ(Titles(), QStringList{"kept"});
}

}  // namespace
}  // namespace player_test
