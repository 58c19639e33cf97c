// What a search box's text asks for: a refused file extension, a BPM
// search, a text search, or nothing for a text too short.
#include "player/search/SearchTest.h"

namespace player_test {
namespace {

using CommandTest = SearchTest;

TEST_F(CommandTest, TheTextDecidesTheKindOfSearch) {
  controls::ListView& library = frm->lvwFull();
  AddRow(library, "60.0", "Sixty", "A", "/m/60.mp3");
  AddRow(library, "61.0", "Sixty-one", "A", "/m/61.mp3");
  AddRow(library, "128.0", "Fast", "A", "/m/fast.mp3");
  AddRow(library, "100.0", "Number 128 remix", "A", "/m/remix.mp3");
  AddRow(library, "219.0", "Very fast 219.5", "A", "/m/219.mp3");
  AddRow(library, "90.0", "Lower case song", "A", "/m/SONG.MP3");
  const QStringList noHit = {"No Songs Found!"};
  struct Case {
    const char* text;
    QStringList titles;  // the result list's titles, top to bottom
    const char* caption;
  };
  const Case cases[] = {
      {"60", {"Sixty"}, "1. 60"},                              // below the tempo range: as text
      {"61", {"Sixty-one", "Sixty"}, "1. 61"},                 // tempo 59 to 63, highest first
      {"60.5", {"Sixty-one", "Sixty"}, "1. 60.5"},             // rounds up to 61
      {"219.5", {"Very fast 219.5"}, "1. 219.5"},              // rounds to 220: as text
      {"128", {"Fast"}, "1. 128"},                             // tempo 126 to 130
      {"=128", {"Fast", "Number 128 remix"}, "1. =128"},       // 128 as text, in every column
      {"-100", noHit, "1. -100"},                              // as text, found nowhere
      {"ROCK", noHit, "1. ROCK"},
      {"song.mp3", {"Lower case song"}, "1. song.mp3"},        // not a bare extension
      {"=.mp3", {"Sixty", "Sixty-one", "Fast", "Number 128 remix", "Very fast 219.5", "Lower case song"},
       "1. =.mp3"},
      {"=a", {"Sixty", "Sixty-one", "Fast", "Number 128 remix", "Very fast 219.5", "Lower case song"}, "1. =a"},
  };
  for (const Case& c : cases) {
    Search(0, c.text);
    EXPECT_EQ(Titles(), c.titles) << c.text;
    EXPECT_EQ(Label(0).Caption(), c.caption) << c.text;
    EXPECT_FALSE(frm->bSearching) << c.text;
  }
}

// A bare extension is refused on the ticker and changes nothing: the
// results, the caption and the box's text stay.
TEST_F(CommandTest, ABareExtensionIsRefused) {
  AddRow(frm->lvwFull(), "128.0", "Fast", "A", "/m/fast.mp3");
  Search(0, "Fast");
  ASSERT_EQ(Titles(), QStringList{"Fast"});
  for (const char* text : {".MP3", ".ogg", ".Wma", ".wav"}) {
    messages.clear();
    Search(0, text);
    ASSERT_EQ(messages.size(), 1u) << text;
    EXPECT_EQ(messages[0].Message, "You cannot search for file extensions!\r\n\r\nPerformance would decrease dramatically.");
    EXPECT_EQ(messages[0].SubType, "Crit");
    EXPECT_TRUE(messages[0].Blink);
    EXPECT_EQ(Titles(), QStringList{"Fast"}) << text;
    EXPECT_EQ(Label(0).Caption(), "1. Fast") << text;
    EXPECT_EQ(Box(0).Text(), text);
    EXPECT_TRUE(Box(0).isVisible());
  }
}

// Texts of fewer than two characters search nothing: the no-hit row, the
// box back with its text selected, the list on show and the label as they were.
TEST_F(CommandTest, ATextTooShortFindsNothing) {
  AddRow(frm->lvwFull(), "5.0", "a 5 =", "A", "/m/a.mp3");
  Search(2, "xyz");
  for (const char* text : {"", "a", "=", "5"}) {
    Label(2).setForeColor(controls::vbRed);
    Search(2, text);
    EXPECT_EQ(Column(2, 0), QStringList{"1"}) << text;
    EXPECT_EQ(Titles(2), QStringList{"No Songs Found!"}) << text;
    EXPECT_EQ(Column(2, 3), QStringList{"Use Title, Artist or Genre"}) << text;
    EXPECT_EQ(Column(2, 6), QStringList{""}) << text;
    EXPECT_EQ(Label(2).Caption(), QString("3. ") + text);
    EXPECT_EQ(Label(2).ForeColor(), controls::vbRed) << text;
    EXPECT_TRUE(Box(2).hasFocus()) << text;
    EXPECT_EQ(Box(2).selectedText(), text);
    EXPECT_TRUE(Results(2).Visible());
  }
}

// A search with hits shows the label with the search in blue over them;
// one without brings the box back with its text selected, so that typing
// replaces it.
TEST_F(CommandTest, HitsShowTheLabelNoHitsTheBox) {
  AddRow(frm->lvwFull(), "128.0", "Love Song", "A", "/m/love.mp3");
  Search(1, "love");
  EXPECT_EQ(Titles(1), QStringList{"Love Song"});
  EXPECT_FALSE(Box(1).isVisible());
  EXPECT_TRUE(Label(1).isVisible());
  EXPECT_EQ(Label(1).Caption(), "2. love");
  EXPECT_EQ(Label(1).ForeColor(), controls::vbBlue);
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(Results(i).Visible(), i == 1) << i;

  Search(1, "hate");
  EXPECT_EQ(Titles(1), QStringList{"No Songs Found!"});
  EXPECT_TRUE(Box(1).isVisible());
  EXPECT_TRUE(Box(1).hasFocus());
  EXPECT_EQ(Box(1).selectedText(), "hate");
  Type("Love");
  EXPECT_EQ(Box(1).Text(), "Love");
  // Enter went no further: no character in the box, nothing added to the DJ Playlist.
  EXPECT_EQ(frm->lvwDJPlaylist().ListItems.Count(), 0);
}

}  // namespace
}  // namespace player_test
