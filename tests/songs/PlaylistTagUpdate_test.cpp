/*
 * Tests UpdatePlaylistMP3Info on a FakePlayerWindow: in each of the thirteen lists it rewrites the
 * Title, Artist and Genre cells of the first row whose Filename equals the path exactly, and
 * leaves other cells and rows alone. Every list but the first is logged by name. Deck title labels
 * change only for decks holding the same path, with boxes resized and laid out after their labels.
 * List cells get the texts as given, while deck captions drop a zero character.
 */
#include "FakePlayerWindow.h"
#include "SongTest.h"
#include "songs/PlaylistTagUpdate.h"

namespace songs_test {
namespace {

using songs::UpdatePlaylistMP3Info;

class PlaylistTagUpdateTest : public SongTest {
 protected:
  // Album, comment and year are fixed; note the callee takes artist before title, unlike Update.
  void Update(const QString& title, const QString& artist, const QString& genre, const QString& path) {
    UpdatePlaylistMP3Info(window, artist, title, "album", "comment", "1999", genre, path);
  }
  FakePlayerWindow window;
};

TEST_F(PlaylistTagUpdateTest, TheFirstMatchingRowOfEachListChanges) {
  const QString song = "/music/Song.mp3";
  window.AddRow(7, "/music/other.mp3");
  window.AddRow(7, song);
  window.AddRow(7, song);            // listed twice: only the upper row
  window.AddRow(5, song);            // Library
  window.AddRow(2, song);            // search list 3
  window.AddRow(6, song);            // Most Played: more columns after Genre
  window.AddRow(12, song);
  window.AddRow(8, "/music/song.mp3");  // another letter case
  Update("New", "Artist", "Trance", song);

  // Pairs are list and row; list 7 uses row 2 because row 1 holds another song.
  for (const auto& [list, row] : {std::pair{7, 2}, {5, 1}, {2, 1}, {6, 1}, {12, 1}}) {
    EXPECT_EQ(window.Cell(list, row, 2), "New") << list;
    EXPECT_EQ(window.Cell(list, row, 3), "Artist") << list;
    EXPECT_EQ(window.Cell(list, row, 5), "Trance") << list;
    // BPM and Time cells must stay as AddRow wrote them.
    EXPECT_EQ(window.Cell(list, row, 1), "120.0") << list;
    EXPECT_EQ(window.Cell(list, row, 4), "03:00.0") << list;
  }
  // The duplicate third row and the row differing only in letter case keep their title, so
  // matching is case-sensitive and stops at the first hit.
  EXPECT_EQ(window.Cell(7, 1, 2), "old title");
  EXPECT_EQ(window.Cell(7, 3, 2), "old title");
  EXPECT_EQ(window.Cell(8, 1, 2), "old title");
  // In Most Played the path sits at cell 8, after Plays and Last Play.
  EXPECT_EQ(window.Cell(6, 1, 8), song);
}

TEST_F(PlaylistTagUpdateTest, EveryListAfterTheFirstIsLogged) {
  Update("t", "a", "g", "/none.mp3");
  QStringList logged;
  // Prepending reverses the log, so the expected call order means the log holds its newest line
  // first; only the text before the first '|' is compared.
  for (const QString& line : modVariables::sStartupEvents.split("\r\n", Qt::SkipEmptyParts))
    logged.prepend(line.section('|', 0, 0));
  // Twelve entries for thirteen lists: the first search list is not logged.
  EXPECT_EQ(logged, (QStringList{"Updating playlist info for:lvwSearch", "Updating playlist info for:lvwSearch",
                                 "Updating playlist info for:lvwSearch", "Updating playlist info for:lvwSearch",
                                 "Updating playlist info for:lvwFull", "Updating playlist info for:lvwMostPlayed",
                                 "Updating playlist info for:lvwDJPlaylist",
                                 "Updating playlist info for:lvwAutoDJList",
                                 "Updating playlist info for:lvwRequests", "Updating playlist info for:lvwWatchFLDR",
                                 "Updating playlist info for:lvwFavSecSongs",
                                 "Updating playlist info for:lvwNewSongs"}));
  // No deck holds the path, so the caption stays.
  EXPECT_EQ(window.labels[0]->Caption(), "  Drag Song Here");
}

TEST_F(PlaylistTagUpdateTest, DeckTitlesOfDecksHoldingTheSong) {
  const QString song = "/music/Song.mp3";
  window.deck2 = song;
  window.deck1 = "/music/song.mp3";
  // Deck 2 matches exactly and deck 1 only by case, so labels 2 and 3 change while label 0 and box
  // 0 keep their values.
  Update(QString("Ti") + QChar(0) + "tle", "Artist", "House", song);
  EXPECT_EQ(window.labels[0]->Caption(), "  Drag Song Here");
  EXPECT_EQ(window.boxes[0]->Left(), 999);
  // Caption is title, artist and genre joined by four spaces, a dash and four spaces; the zero
  // character is gone.
  const QString caption = "Title    -    Artist    -    House";
  EXPECT_EQ(window.labels[2]->Caption(), caption);
  EXPECT_EQ(window.labels[3]->Caption(), caption);
  EXPECT_EQ(window.labels[2]->Left(), 0);
  EXPECT_EQ(window.boxes[2]->Left(), 0);
  EXPECT_GT(window.labels[2]->Width(), 0);
  EXPECT_EQ(window.boxes[2]->Width(), window.labels[2]->Width());
  // Box 3 sits 350 past the width of box 2.
  EXPECT_EQ(window.boxes[3]->Left(), window.boxes[2]->Width() + 350);
  EXPECT_EQ(window.boxes[3]->Width(), window.labels[3]->Width());

  window.deck1 = song;
  // Empty title and genre still keep both separators.
  Update("", "Solo", "", song);
  EXPECT_EQ(window.labels[0]->Caption(), "    -    Solo    -    ");
  EXPECT_EQ(window.labels[2]->Caption(), "    -    Solo    -    ");
}

TEST_F(PlaylistTagUpdateTest, ListCellsGetTheTextsUnchanged) {
  window.AddRow(5, "/a.mp3");
  Update(QString("x") + QChar(0), " spaced ", "g", "/a.mp3");
  EXPECT_EQ(window.Cell(5, 1, 2), QString("x") + QChar(0));
  EXPECT_EQ(window.Cell(5, 1, 3), " spaced ");
}

}  // namespace
}  // namespace songs_test
