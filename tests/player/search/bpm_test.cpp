// The BPM search: which rows a tempo finds, their order, colours and
// completion, and the slot it leaves.
#include "player/search/SearchTest.h"

namespace player_test {
namespace {

using BpmTest = SearchTest;

// A row matches when its BPM, rounded to a whole number (halves away from
// zero), lies within two of the tempo asked for; the hits end sorted by
// BPM, highest first, numbered from 1, the first selected.
TEST_F(BpmTest, FindsTheTemposWithinTwoHighestFirst) {
  struct Row {
    const char* bpm;
    bool found;
  };
  const Row rows[] = {{"126.0", true},  {"125.4", false}, {"127.6", true}, {"130.4", true}, {"130.5", false},
                      {"128", true},    {"128.5", true},  {"0.0", false},  {"", false},     {"N/A", false},
                      {"125.5", true}};
  for (const Row& row : rows) AddRow(frm->lvwFull(), row.bpm, QString("bpm ") + row.bpm, "A", QString("/m/%1.mp3").arg(row.bpm));
  Search(0, "128");
  EXPECT_EQ(Column(0, 1), QStringList({"130.4", "128.5", "128", "127.6", "126.0", "125.5"}));
  EXPECT_EQ(Column(0, 0), QStringList({"1", "2", "3", "4", "5", "6"}));
  ASSERT_TRUE(Results(0).SelectedItem());
  EXPECT_EQ(Results(0).SelectedItem()->Index(), 1);
  EXPECT_FALSE(Results(0).Sorted());
  EXPECT_FALSE(Box(0).isVisible());
  EXPECT_EQ(Label(0).Caption(), "1. 128");
  EXPECT_EQ(Label(0).ForeColor(), controls::vbBlue);
  // The edges of the range: 61 looks down to 59.
  frm->lvwFull().ListItems.Clear();
  for (const char* bpm : {"58.0", "59.0", "63.4", "63.5"}) AddRow(frm->lvwFull(), bpm, bpm, "A", "/m/x.mp3");
  Search(0, "61");
  EXPECT_EQ(Column(0, 1), QStringList({"63.4", "59.0"}));
}

// A song in both lists is listed twice; a Watch Folder hit is red when
// played and blue otherwise, a Library hit red when played, green when new
// and the list's colour otherwise.
TEST_F(BpmTest, ColoursTheHitsAndListsASongOncePerList) {
  const QString both = "/m/both.mp3", fresh = "/m/new.mp3", played = "/m/played.mp3";
  frm->sNewSongsTotal.add(fresh);
  frm->sNewSongsTotal.add(played);
  frm->sSongsPlayedTotal.add(played);
  AddRow(frm->lvwFull(), "120.0", "library both", "A", both);
  AddRow(frm->lvwFull(), "121.0", "library new", "A", fresh);
  AddRow(frm->lvwFull(), "122.0", "library played", "A", played);
  Search(0, "121");
  EXPECT_EQ(Titles(), QStringList({"library played", "library new", "library both"}));
  const long own = Results(0).ForeColor();
  const std::vector<long> libraryColours = {controls::vbRed, controls::vbGreen, own};
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Results(0).ListItems(i).ListSubItems(6).ForeColor(), libraryColours[i - 1]);
  // The box went down with the hits: the focus mark with it.
  EXPECT_FALSE(frm->bSearchFocus);

  AddRow(frm->lvwWatchFLDR(), "120.0", "watch both", "A", both);
  AddRow(frm->lvwWatchFLDR(), "121.0", "watch new", "A", fresh);
  Search(0, "121");
  EXPECT_EQ(Titles(), QStringList({"library played", "watch new", "library new", "watch both", "library both"}));
  EXPECT_EQ(Results(0).ListItems(2).ForeColor(), controls::vbBlue);
  EXPECT_EQ(Results(0).ListItems(4).ForeColor(), controls::vbBlue);
}

// Hits without an artist are completed from their files as the text
// search completes them, except that an empty stored BPM stays empty; the
// rows then sort by the stored BPM.
TEST_F(BpmTest, CompletedHitsShowTheirStoredBpm) {
  const QString stored = SongWithBpm("stored.mp3", "Stored", "81", "140.0");
  const QString none = SongWithBpm("none.mp3", "None", "82", QString());
  const QString empty = SongWithBpm("empty.mp3", "Empty", "83", "");
  AddRow(frm->lvwFull(), "100.0", "", "", none);
  AddRow(frm->lvwFull(), "100.0", "", "", stored);
  AddRow(frm->lvwFull(), "100.0", "", "", empty);
  AddRow(frm->lvwFull(), "101.0", "Keeps", "Artist", "/m/keeps.mp3");
  Search(0, "100");
  EXPECT_EQ(Titles(), QStringList({"Stored", "Keeps", "None", "Empty"}));
  EXPECT_EQ(Column(0, 1), QStringList({"140.0", "101.0", "0.0", ""}));
}

// Nothing found: the no-hit row, selected, and the box back with its
// text selected.
TEST_F(BpmTest, NothingFoundGivesTheBoxBack) {
  AddRow(frm->lvwFull(), "90.0", "Slow", "A", "/m/slow.mp3");
  Search(4, "150");
  EXPECT_EQ(Titles(4), QStringList{"No Songs Found!"});
  ASSERT_TRUE(Results(4).SelectedItem());
  EXPECT_EQ(Label(4).Caption(), "5. 150");
  EXPECT_TRUE(Box(4).hasFocus());
  EXPECT_EQ(Box(4).selectedText(), "150");
  EXPECT_TRUE(frm->bSearchFocus);
  EXPECT_FALSE(frm->bSearching);
}

}  // namespace
}  // namespace player_test
