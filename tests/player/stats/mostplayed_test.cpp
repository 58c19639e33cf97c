// The Most Played list: a counted play's row, and the list's file.
#include <QFile>

#include "lists/ListCell.h"
#include "player/organiser/iPod.h"
#include "player/stats/MostPlayed.h"
#include "player/stats/StatListFiles.h"
#include "player/stats/StatLists.h"
#include "player/stats/StatsTest.h"

namespace player_test {
namespace {

using MostPlayedTest = StatsTest;

const QStringList kOther = {"90.0", "Other", "Band", "03:00.0", "Pop", "7", "1/1/2026", "/m/other.mp3"};

TEST_F(MostPlayedTest, ACountedPlayCountsUpItsRowOrAddsOne) {
  struct Case {
    const char* name;
    const char* file;
    // The rows before the play; "SONG" stands for the song's path.
    std::vector<QStringList> rows;
    // The rows after it: the song's rows also take its fresh texts and
    // the played colour from the row refresh that comes before.
    std::vector<QStringList> after;
    bool added;
  };
  const QString title = "Night Drive", artist = "Velmora Test", time = "00:03.1";
  const std::vector<Case> cases = {
      {"counted up in its place",
       "deck.mp3",
       {kOther, {"1.0", "Old", "Old", "01:00.0", "Old", "4", "1/1/2026", "SONG"}, kOther},
       {kOther, {"0.0", title, artist, time, "House", "5", "12/13/2026", "SONG"}, kOther},
       false},
      {"plays not a number: one play",
       "deck.mp3",
       {{"99.9", "Old", "Old", "01:00.0", "Old", "many", "1/1/2026", "SONG"}},
       {{"0.0", title, artist, time, "House", "1", "12/13/2026", "SONG"}},
       false},
      {"a new song appended red",
       "deck.mp3",
       {kOther},
       {kOther, {"0.0", title, artist, time, "House", "1", "12/13/2026", "SONG"}},
       true},
      {"the upper of two rows",
       "deck.mp3",
       {{"0.0", "A", "A", "A", "A", "1", "1/1/2026", "SONG"}, {"0.0", "B", "B", "B", "B", "1", "1/1/2026", "SONG"}},
       {{"0.0", title, artist, time, "House", "2", "12/13/2026", "SONG"},
        {"0.0", title, artist, time, "House", "1", "1/1/2026", "SONG"}},
       false},
      {"a row past 16 bits",
       "deck.mp3",
       {{"0.0", "A", "A", "A", "A", "32767", "1/1/2026", "SONG"}},
       {{"0.0", title, artist, time, "House", "32768", "12/13/2026", "SONG"}},
       false},
      {"an Ogg song's time",
       "sine440-48k.ogg",
       {},
       {{"0.0", "", "", "N/A", "", "1", "12/13/2026", "SONG"}},
       true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString song = Song(c.file, QStringLiteral("song%1").arg(++n) + QString::fromLatin1(c.file).right(4));
    controls::ListView& list = frm->lvwMostPlayed();
    list.ListItems.Clear();
    frm->sMostPlayedTotal.clear();
    for (QStringList row : c.rows) AppendRow(list, row.replaceInStrings("SONG", song));
    Count(1, song);
    ASSERT_EQ(list.ListItems.Count(), int(c.after.size()));
    for (int r = 1; r <= list.ListItems.Count(); ++r) {
      QStringList expected = c.after[r - 1];
      expected.replaceInStrings("SONG", song).prepend(QString::number(r));
      EXPECT_EQ(Cells(list, r, 8), expected) << r;
    }
    for (int r = 1; r <= list.ListItems.Count(); ++r) {
      if (list.ListItems(r).SubItems(8) != song) continue;
      EXPECT_EQ(list.ListItems(r).ForeColor(), controls::vbRed) << r;
      EXPECT_EQ(list.ListItems(r).ListSubItems(7).ForeColor(), controls::vbRed) << r;
    }
    EXPECT_EQ(frm->sMostPlayedTotal.contains(song), c.added);
  }
}

// Paths match exactly; a song on the iPod is not counted here.
TEST_F(MostPlayedTest, OnlyTheSongsOwnPathCounts) {
  const QString song = Song("deck.mp3");
  AppendRow(frm->lvwMostPlayed(), {"0.0", "A", "A", "A", "A", "4", "1/1/2026", song.toUpper()});
  Count(1, song);
  ASSERT_EQ(frm->lvwMostPlayed().ListItems.Count(), 2);
  EXPECT_EQ(frm->lvwMostPlayed().ListItems(1).SubItems(6), "4");
  EXPECT_EQ(frm->lvwMostPlayed().ListItems(2).SubItems(8), song);

  iPod::sIPodDrive = TempFolder().chopped(1);
  const QString onIPod = Song("deck.mp3", "ipod.mp3");
  Count(1, onIPod);
  EXPECT_EQ(frm->lvwMostPlayed().ListItems.Count(), 2);
  EXPECT_EQ(SongKey(onIPod, "NUMPLAYS"), "1");
}

TEST_F(MostPlayedTest, TheGeneralFavouritesThreshold) {
  const struct {
    const char* setting;
    std::optional<double> threshold;
  } cases[] = {{nullptr, 30}, {"10 Plays", 10}, {"100 Plays", 100}, {"Never", std::nullopt}, {"5 Plays", std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting ? c.setting : "missing");
    if (c.setting) SetProfile("PLAYLIST SETTINGS", "AUTO-TO-GEN-FAV", c.setting);
    EXPECT_EQ(player::stats::GeneralThreshold(), c.threshold);
  }
}

// A quote would end an old-form value early: the old form stores one as
// CHR(34), in the path too, and the path read back is the file's own.
// Format 2.0 stores a quote as it is.
TEST(MostPlayedFile, AQuoteInAnOldFormPathIsReadBack) {
  const QString old = "\"0.0\",\"CHR(34)Hi\",\"B\",\"3:25\",\"N/A\",\"12\",\"N/A\",\"/m/CHR(34)Live CHR(34),2.mp3\"\r\n";
  EXPECT_EQ(player::stats::ReadStatRows(old, 8, "NULL"),
            (std::vector<QStringList>{{"0.0", "\"Hi", "B", "3:25", "N/A", "12", "N/A", "/m/\"Live \",2.mp3"}}));
  const QString v2 = "0.0\tA\tB\t3:25\tN/A\t12\tN/A\t/m/CHR(34).mp3\r\n";
  EXPECT_EQ(player::stats::ReadStatRows(v2, 8, "2.0").at(0).last(), "/m/CHR(34).mp3");
}

// A statistics list's value is cut at read as a playlist's is: a line of
// megabytes would freeze the window whenever the list is shown.
TEST(MostPlayedFile, AHugeValueIsCutAtRead) {
  const QString huge(8 * 1024 * 1024, u'x');
  for (const auto& [text, version] : {std::pair{"0.0\t" + huge + "\tB\t3:25\tN/A\t12\tN/A\t/m/a.mp3\r\n", "2.0"},
                                      std::pair{"\"0.0\",\"" + huge + "\",\"B\",\"3:25\",\"N/A\",\"12\",\"N/A\",\"/m/a.mp3\"\r\n", "NULL"}}) {
    const player::stats::StatRows read = player::stats::ReadStatFile(text, 8, version);
    ASSERT_EQ(read.rows.size(), 1u) << version;
    EXPECT_EQ(read.rows[0][1], huge.left(lists::kMaxCellText)) << version;
    EXPECT_EQ(read.rows[0][7], "/m/a.mp3") << version;
    EXPECT_TRUE(read.cellsCut) << version;
  }
}

// Written in format 2.0 and read back: fields trimmed, "CHR(34)" in Title
// and Artist back as a quote, rows numbered afresh and coloured by their
// songs' state, none of them counted as added in this run; more rows than
// a 16-bit counter holds.
TEST_F(MostPlayedTest, TheFileRoundTrip) {
  controls::ListView& list = frm->lvwMostPlayed();
  AppendRow(list, {" 120.0", "Say \"Hi\"", "CHR(34)Band", "03:00.0", "Pop", "7", "1/1/2026", "/m/new.mp3 "});
  AppendRow(list, {"0.0", "B", "B", "B", "B", "1", "N/A", "/m/played.mp3"});
  AppendRow(list, {"0.0", "C", "C", "C", "C", "1", "N/A", "/m/plain.mp3"});
  list.ListItems(2).setText("9");
  ASSERT_TRUE(player::stats::SaveMostPlayed_v2(*frm));
  EXPECT_EQ(Text("playlists/mostplayed.vlm").section("\r\n", 0, 0),
            " 120.0\tSay \"Hi\"\tCHR(34)Band\t03:00.0\tPop\t7\t1/1/2026\t/m/new.mp3 ");
  list.ListItems.Clear();
  frm->sNewSongsTotal.add("/m/new.mp3");
  frm->sSongsPlayedTotal.add("/m/played.mp3");
  ASSERT_EQ(player::stats::LoadMostPlayed(*frm), lists::LoadResult::Loaded);
  ASSERT_EQ(list.ListItems.Count(), 3);
  EXPECT_EQ(Cells(list, 1, 8), (QStringList{"1", "120.0", "Say \"Hi\"", "\"Band", "03:00.0", "Pop", "7", "1/1/2026", "/m/new.mp3"}));
  EXPECT_EQ(list.ListItems(2).Text(), "2");
  const long colours[] = {controls::vbGreen, controls::vbRed, list.ForeColor()};
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(list.ListItems(r).ForeColor(), colours[r - 1]) << r;
    EXPECT_EQ(list.ListItems(r).ListSubItems(8).ForeColor(), colours[r - 1]) << r;
  }
  EXPECT_TRUE(frm->sMostPlayedTotal.isEmpty());

  QByteArray big;
  for (int i = 0; i < 33000; ++i) big += "0.0\tT\tA\t01:00.0\tG\t1\t1/1/2026\t/m/" + QByteArray::number(i) + ".mp3\r\n";
  WriteFile(Profile("playlists/mostplayed.vlm"), big);
  ASSERT_EQ(player::stats::LoadMostPlayed(*frm), lists::LoadResult::Loaded);
  EXPECT_EQ(list.ListItems.Count(), 33000);
  EXPECT_EQ(list.ListItems(33000).Text(), "33000");
}

// A list a script appended to with LF or CR alone: each line end cuts a
// row, so no row runs into its neighbour and none is lost at the next save.
TEST_F(MostPlayedTest, EveryLineEndCutsARowOfAStatisticsList) {
  const struct {
    const char* file;
    lists::LoadResult (*load)(player::frmPlayer&);
    bool (*save)(player::frmPlayer&);
    controls::ListView& list;
    int fields;
  } cases[] = {
      {"playlists/mostplayed.vlm", player::stats::LoadMostPlayed, player::stats::SaveMostPlayed_v2,
       frm->lvwMostPlayed(), 8},
      {"playlists/newsongs.vlm", player::stats::LoadNewSongList, player::stats::SaveNewSongList_v2,
       frm->lvwNewSongs(0), 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    QByteArray text;
    const char* ends[] = {"\r\n", "\n", "\r", "\r\n"};
    for (int i = 0; i < 4; ++i) {
      QByteArray row = "0.0";
      for (int f = 2; f < c.fields; ++f) row += "\tx";
      text += row + "\t/m/" + QByteArray::number(i) + ".mp3" + ends[i];
    }
    WriteFile(Profile(c.file), text);
    ASSERT_EQ(c.load(*frm), lists::LoadResult::Loaded);
    ASSERT_EQ(c.list.ListItems.Count(), 4);
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(c.list.ListItems(r).SubItems(c.fields), QString("/m/%1.mp3").arg(r - 1));
    ASSERT_TRUE(c.save(*frm));
    EXPECT_EQ(Text(c.file).count("\r\n"), 4);
  }
}

}  // namespace
}  // namespace player_test
