// The playlist info panel: the song's text, its fitting to the frame, the
// notices, and the text's rise through the frame on the display ticks.
#include "player/views/InfoPanel.h"
#include "player/views/ViewsTest.h"
#include "songs/SongIDLookup.h"

namespace player_test {
namespace {

class InfoTest : public ViewsTest {
 protected:
  void SetUp() override {
    ViewsTest::SetUp();
    player::views::ShowPage(*frm, kLibrary);
    frm->lvwFull().ListItems.Clear();
  }
  // Shows `path` the way the DJ does: a click on its row.
  void ShowSong(const QString& path) {
    controls::ListView& list = frm->lvwFull();
    list.ListItems.Clear();
    AddSong(list, path, "1.0", "row");
    ClickRow(list, 1);
  }
  void WriteSongINI(const QString& id, const QString& body) {
    WriteFile(modVariables::sSongINIPath + id + "/" + id + ".ini", body.toUtf8());
  }
};

TEST_F(InfoTest, TheTextListsTitleArtistGenreLastPlayAndPlays) {
  struct Case {
    const char* name;
    QString file, title, artist, genre, comment, ini;
    QString text;
  };
  const Case cases[] = {
      {"no tag: the file name, Other, N/A", "Track.mp3", {}, {}, {}, {}, {}, "Track\r\nOther\r\nLast play: N/A\r\n"},
      {"an ID with its INI", "five.mp3", "Five", "The Band", "Rock", "VLM:4711",
       "[SONG INFO]\r\nNUMPLAYS=5\r\nLASTPLAYDATE=3/4/2026\r\n",
       "Five\r\nThe Band\r\nRock\r\nLast play: 3/4/2026\r\nPlayed \" 5 \" Times"},
      {"an ID without its INI", "lost.mp3", "Lost", {}, {}, "VLM:999", {}, "Lost\r\nHouse\r\nLast play: N/A\r\nPlayed \" 0 \" Times"},
      {"empty keys stay empty", "empty.mp3", "Empty", {}, {}, "VLM:12", "[SONG INFO]\r\nNUMPLAYS=\r\nLASTPLAYDATE=\r\n",
       "Empty\r\nHouse\r\nLast play: \r\nPlayed \"  \" Times"},
      {"an ID that is no number", "word.mp3", "Word", {}, {}, "VLM:abc", {}, "Word\r\nHouse\r\nLast play: N/A\r\n"},
      {"an upper-case ending is read as MP3", "Upper.MP3", "Upper", {}, {}, {}, {}, "Upper\r\nHouse\r\nLast play: N/A\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = c.title.isEmpty() && c.comment.isEmpty() ? Song("clicks.mp3", c.file)
                                                                  : Tagged(c.file, c.title, c.artist, c.genre, c.comment);
    if (!c.ini.isEmpty()) WriteSongINI(songs::StripSongIDTag(c.comment), c.ini);
    ShowSong(path);
    EXPECT_EQ(Info(), c.text);
    EXPECT_EQ(frm->sInfoPanelFile, path);
  }
}

// An ID goes into a path: a comment that would climb out of the songs
// folder is no ID, so no INI is read and no play count is shown.
TEST_F(InfoTest, ACommentThatIsNoSongIDIsNeverUsedInAPath) {
  WriteFile(modVariables::sSongINIPath + "../evil.ini", "[SONG INFO]\r\nLASTPLAYDATE=1/1/2000\r\nNUMPLAYS=9\r\n");
  ShowSong(Tagged("climb.mp3", "Climb", {}, {}, "VLM:../evil"));
  EXPECT_EQ(Info(), "Climb\r\nHouse\r\nLast play: N/A\r\n");
}

TEST_F(InfoTest, ALineTooWideIsCutToTheFrameAndEndsInThreePeriods) {
  // A frame narrower than the 30 characters an ID3 title holds.
  frm->picPlaylistMessage->setWidth(2400);
  const QString title = QString("Extraordinarily ").repeated(8).trimmed();
  ShowSong(Tagged("wide.mp3", title.left(30)));
  const QString line = Info().section("\r\n", 0, 0);
  ASSERT_TRUE(player::views::CheckMessLineLenPlaylistInfo(*frm, title.left(30)));
  EXPECT_TRUE(line.endsWith("...")) << line.toStdString();
  EXPECT_EQ(line.left(line.size() - 3), title.left(line.size() - 3));
  EXPECT_FALSE(player::views::CheckMessLineLenPlaylistInfo(*frm, line.left(line.size() - 1)));
  // A title that fits is shown whole.
  ShowSong(Tagged("short.mp3", "Short"));
  EXPECT_TRUE(Info().startsWith("Short\r\n"));
}

// In a frame narrower than one or two characters the cut has fewer than
// three characters to replace: it never reaches before the text.
TEST_F(InfoTest, CuttingInAFrameNarrowerThanTwoCharactersStaysInsideTheText) {
  const double width = frm->picPlaylistMessage->Width();
  frm->picPlaylistMessage->setWidth(15);
  EXPECT_EQ(player::views::CropMessLinePlaylistInfo(*frm, "WWW"), ".");
  frm->picPlaylistMessage->setWidth(frm->picPlaylistMessage->Width() + 200);
  const QString two = player::views::CropMessLinePlaylistInfo(*frm, "WWWWW");
  EXPECT_TRUE(two == "." || two == ".." || two == "...") << two.toStdString();
  frm->picPlaylistMessage->setWidth(width);
}

// The fallback title of a file whose name is four characters or fewer is
// the whole name.
TEST_F(InfoTest, AShortFileNameIsItsOwnTitle) {
  const QString path = Song("clicks.mp3", "ab");
  ShowSong(path);
  EXPECT_EQ(Info(), "ab\r\nOther\r\nLast play: N/A\r\n");
}

// A missing or WMA file shows its notice once and records the path, so the
// focus poll does not fill it again on every tick.
TEST_F(InfoTest, NoticesStandStillAndAreNotReloadedEachTick) {
  const QString wma = Song("tone.wma");
  struct Case {
    QString path, notice;
  };
  const Case cases[] = {{TempFolder() + "gone.mp3", "Filepath is Invalid!"},
                        {TempFolder() + "gone.wma", "Filepath is Invalid!"},
                        {wma, "File is WMA."}};
  for (const Case& c : cases) {
    ShowSong(c.path);
    EXPECT_EQ(Info(), c.notice);
    EXPECT_EQ(frm->sInfoPanelFile, c.path);
    const qsizetype closes = Events().count("Closed all playlist windows");
    for (int i = 0; i < 5; ++i) FastTick();
    EXPECT_EQ(Events().count("Closed all playlist windows"), closes) << "not filled again";
    for (int i = 0; i < 3; ++i) DisplayTick();
    EXPECT_EQ(frm->picPlaylistMessHolder->Top(), 0);
  }
}

TEST_F(InfoTest, TheTextRisesThroughTheFrameAndComesBackFromBelow) {
  const QString song = Tagged("rise.mp3", "Rising", "Climber");
  ShowSong(song);
  const double frameHeight = frm->picPlaylistMessage->Height();
  const double holderHeight = frm->picPlaylistMessHolder->Height();
  EXPECT_EQ(frm->picPlaylistMessHolder->Top(), frameHeight) << "parked below the frame";
  DisplayTick();
  EXPECT_EQ(frm->picPlaylistMessHolder->Top(), frameHeight - 10);
  const int pass = static_cast<int>((frameHeight + holderHeight) / 10);
  const qsizetype fills = Events().count("Load Playlist Song Info: ");
  int ticks = 1;
  while (frm->picPlaylistMessHolder->Top() != frameHeight && ticks < 10 * pass) {
    DisplayTick();
    ++ticks;
  }
  EXPECT_NEAR(ticks, pass, 1) << "back below after one pass";
  EXPECT_EQ(Events().count("Load Playlist Song Info: "), fills) << "the same song is not reloaded";
  // The selection now names another song: the next pass shows it.
  const QString other = Tagged("next.mp3", "Next One");
  AddSong(frm->lvwFull(), other, "1.0", "next");
  frm->bSearchFocus = true;  // keep the focus poll out of it
  Select(frm->lvwFull(), 2);
  for (int i = 0; i < pass + 2; ++i) DisplayTick();
  EXPECT_EQ(frm->sInfoPanelFile, other);
  // The list loses its selection: the idle text within one tick.
  frm->lvwFull().setSelectedItem(std::nullopt);
  DisplayTick();
  EXPECT_EQ(Info(), "Select Song For Info");
  EXPECT_EQ(frm->sInfoPanelFile, "");
  EXPECT_EQ(frm->picPlaylistMessHolder->Top(), 0);
}

// The panel follows a selection changed by other means only in the song
// lists: on the New Songs page it keeps the song clicked last, pass after pass.
TEST_F(InfoTest, OnTheNewSongsPageOnlyAClickChangesTheSongShown) {
  player::views::ShowPage(*frm, kNewSongs);
  controls::ListView& list = frm->lvwNewSongs(0);
  list.ListItems.Clear();
  AddSong(list, Tagged("first.mp3", "First"), "1.0", "first");
  AddSong(list, Tagged("second.mp3", "Second"), "1.0", "second");
  ClickRow(list, 1);
  const QString shown = frm->sInfoPanelFile;
  const QString text = Info();
  ASSERT_TRUE(shown.endsWith("first.mp3")) << shown.toStdString();
  frm->bSearchFocus = true;  // keep the focus poll out of it
  Select(list, 2);
  const int pass = static_cast<int>((frm->picPlaylistMessage->Height() + frm->picPlaylistMessHolder->Height()) / 10);
  for (int i = 0; i < 3 * pass; ++i) DisplayTick();
  EXPECT_EQ(frm->sInfoPanelFile, shown);
  EXPECT_EQ(Info(), text);
}

}  // namespace
}  // namespace player_test
