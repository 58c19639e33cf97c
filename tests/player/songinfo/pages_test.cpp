// The overview, comments and plays pages, filled for the row the DJ picked
// and reached through the song-info menu's entries and the pages' buttons.
#include <QPlainTextEdit>

#include "lists/ListCell.h"
#include "player/songinfo/SongInfoTest.h"

namespace player_test {
namespace {

using PagesTest = SongInfoTest;

const QString kSongInfo = QStringLiteral("SONG INFO");

TEST_F(PagesTest, TheOverviewShowsSevenFittedLinesOfTheSelectedSong) {
  const QString after = Tagged("after.mp3", "Next Tune", "Band");
  const QString gone = TempFolder() + "gone.mp3";
  struct Case {
    const char* name;
    std::function<QString()> song;  // adds the song's row, returns the text
  } cases[] = {
      {"a song with its plays and links",
       [&] {
         const QString id = Library("full.mp3");
         SetKey(id, kSongInfo, "NUMPLAYS", "3");
         SetKey(id, kSongInfo, "LASTPLAY", "8:33:20 PM on 12/13/2026");
         SetKey(id, kSongInfo, "SONGAFTER", after);
         SetKey(id, kSongInfo, "SONGBEFORE", gone);
         SetKey(id, kSongInfo, "LIBDATE", "12/13/2026");
         return QStringLiteral("Night Drive - Velmora Test\r\nPlayed \" 3 \" Times.\r\n"
                               "Last play: 8:33:20 PM on 12/13/2026\r\nSong After: Next Tune - Band\r\n"
                               "Song Before: N/A\r\nGenre: House\r\nAdded: 12/13/2026\r\n");
       }},
      {"an untagged song",
       [&] {
         AddSong(frm->lvwFull(), Song("sine1k.mp3", "untagged.mp3"), "0", "Untagged");
         return QStringLiteral(" - \r\nPlayed \" 0 \" Times.\r\nLast play: N/A\r\nSong After: N/A\r\n"
                               "Song Before: N/A\r\nGenre: \r\nAdded: N/A\r\n");
       }},
      {"an empty play count and an Ogg song after",
       [&] {
         const QString id = Library("empty.mp3", "Quiet");
         SetKey(id, kSongInfo, "NUMPLAYS", "");
         SetKey(id, kSongInfo, "SONGAFTER", Song("sine440-48k.ogg"));
         return QStringLiteral("Quiet - Velmora Test\r\nPlayed \"  \" Times.\r\nLast play: N/A\r\n"
                               "Song After:  - \r\nSong Before: N/A\r\nGenre: House\r\nAdded: ") +
                Key(id, kSongInfo, "LIBDATE") + QStringLiteral("\r\n");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frm->lvwFull().ListItems.Clear();
    const QString expected = c.song();
    Open(1, 45);
    ASSERT_TRUE(Shown(46));
    EXPECT_EQ(frm->lblSongInfoLabel(0).Caption(), expected);
    ClickButton(*frm, 45);
    EXPECT_FALSE(Shown(46)) << "a second press hides the page";
  }
}

TEST_F(PagesTest, AnOverviewLineTooWideForThePageEndsInDots) {
  const QString wide(30, QLatin1Char('W'));
  Library("wide.mp3", wide);
  Open(1, 45);
  const QStringList lines = frm->lblSongInfoLabel(0).Caption().split("\r\n");
  ASSERT_EQ(lines.size(), 8);
  EXPECT_TRUE(lines[0].startsWith("WWWW"));
  EXPECT_TRUE(lines[0].endsWith("...")) << lines[0].toStdString();
  EXPECT_LT(lines[0].size(), (wide + " - Velmora Test").size());
  EXPECT_EQ(lines[1], "Played \" 0 \" Times.");
}

class CommentsTest : public SongInfoTest {
 protected:
  QPlainTextEdit& Lines() { return *frm->txtSongInfo(0).findChild<QPlainTextEdit*>(); }
  QString Stored(const QString& id) { return Key(id, kSongInfo, "COMMENTS"); }
};

// The DJ writes two lines, marks them critical and moves to another row
// before saving: the comment goes to the song the page was opened for.
TEST_F(CommentsTest, ACommentRoundTripsIntoTheSongThePageWasOpenedFor) {
  const QString a = Library("a.mp3", "Alpha");
  const QString b = Library("b.mp3", "Beta");
  Open(1, 44);
  ASSERT_TRUE(Shown(47));
  EXPECT_TRUE(frm->bSearchFocus);
  EXPECT_EQ(frm->txtSongInfo(0).Text(), "N/A");
  EXPECT_EQ(ButtonPicture(51), 124);
  Lines().selectAll();
  QTest::keyClicks(&Lines(), "  first");
  QTest::keyClick(&Lines(), Qt::Key_Return);
  QTest::keyClicks(&Lines(), "second <br> <BR>third  ");
  ClickButton(*frm, 51);
  EXPECT_EQ(ButtonPicture(51), 126);
  frm->lvwFull().setSelectedItem(frm->lvwFull().ListItems(2));
  ClickButton(*frm, 48);
  EXPECT_EQ(Stored(a), "first<BR>second <br> <BR>third");
  EXPECT_EQ(Key(a, kSongInfo, "COMMENTCRIT"), "True");
  EXPECT_EQ(Stored(b), "<missing>");
  EXPECT_FALSE(Shown(47));
  EXPECT_FALSE(Shown(34)) << "Save closes every pop-up";

  Open(1, 44);
  EXPECT_EQ(frm->txtSongInfo(0).Text(), "first\nsecond <br> \nthird");
  EXPECT_EQ(ButtonPicture(51), 126);
  // Cancel stores nothing and leaves the menu open.
  ClickButton(*frm, 51);
  ClickButton(*frm, 49);
  EXPECT_FALSE(Shown(47));
  EXPECT_TRUE(Shown(34));
  EXPECT_EQ(Key(a, kSongInfo, "COMMENTCRIT"), "True");
}

// However a line break came into the box, it is kept as "<BR>": the INI
// line cannot hold it, and a space would lose it.
TEST_F(CommentsTest, EveryKindOfLineBreakIsStoredAsAMark) {
  const QString id = Library("breaks.mp3");
  struct Case {
    QString pasted, stored;
  } cases[] = {{"a\rb", "a<BR>b"},        {"a\nb", "a<BR>b"},         {"a\r\nb", "a<BR>b"},
               {QString("a") + QChar(0x2028) + "b", "a<BR>b"},         {QString("a") + QChar(0x2029) + "b", "a<BR>b"},
               {"   ", "N/A"},          {"\nend", "<BR>end"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.toStdString());
    Open(1, 44);
    Lines().selectAll();
    Lines().insertPlainText(c.pasted);
    ClickButton(*frm, 48);
    EXPECT_EQ(Stored(id), c.stored);
  }
  Open(1, 44);
  EXPECT_EQ(frm->txtSongInfo(0).Text(), "\nend");
}

TEST_F(CommentsTest, ASongWithoutAnIDClosesThePageAgainAndSavesNothing) {
  AddSong(frm->lvwFull(), Song("sine1k.mp3", "noid.mp3"), "0", "No ID");
  Open(1, 44);
  EXPECT_FALSE(Shown(47));
  EXPECT_FALSE(frm->bSearchFocus);
  ClickButton(*frm, 48);
  EXPECT_TRUE(QDir(modVariables::sSongINIPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(PagesTest, ThePlaysPageListsTheSongsPlaysNewestFirst) {
  const QString id = Library("played.mp3");
  Library("never.mp3", "Never");
  QFile log(songs::SongINIFolder(id) + "/playhistory.log");
  ASSERT_TRUE(log.open(QIODevice::WriteOnly));
  log.write("\"12/14/2026\",\"9:00:00 PM\"\r\n\"12/15/2026\",\"10:30:00 PM\"\r\n\"12/16/2026\",\"11:45:10 PM\"\r\n");
  log.close();
  Open(1, 35);
  ASSERT_TRUE(Shown(108));
  controls::ListView& plays = frm->lvwPlayHistory;
  ASSERT_EQ(plays.ListItems.Count(), 3);
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(plays.ListItems(row).Text(), QString::number(row));
  EXPECT_EQ(plays.ListItems(1).SubItems(1), "12/16/2026");
  EXPECT_EQ(plays.ListItems(1).SubItems(2), "11:45:10 PM");
  EXPECT_EQ(plays.ListItems(3).SubItems(1), "12/14/2026");
  EXPECT_EQ(plays.SelectedItem()->Index(), 1);
  // The "Num" column, of width 0 until now, is sized to the numbers and shows.
  EXPECT_GT(plays.ColumnHeaders(1).Width(), 0);
  EXPECT_EQ(plays.ColumnHeaders(1).Text(), "Num");
  EXPECT_EQ(frm->picPLMenu()(21).Top(), 3935);
  // Another song's page starts empty: its plays were never counted.
  ClickButton(*frm, 35);
  Open(2, 35);
  EXPECT_EQ(plays.ListItems.Count(), 0);
}

// A history written by another tool: 50,000 plays, one of them with a date
// of megabytes. The page lists them all, newest first, each value cut as a
// list file's value is.
TEST_F(PagesTest, ALongHistoryIsListedNewestFirstWithEachValueCut) {
  constexpr int kPlays = 50000;
  const QString id = Library("played.mp3");
  QByteArray history;
  for (int i = 1; i <= kPlays; ++i) {
    const QByteArray date = i == 2 ? QByteArray(8 << 20, '1') : "12/" + QByteArray::number(i) + "/2026";
    history += "\"" + date + "\",\"9:00:00 PM\"\r\n";
  }
  WriteFile(songs::SongINIFolder(id) + "/playhistory.log", history);
  Open(1, 35);
  controls::ListView& plays = frm->lvwPlayHistory;
  ASSERT_EQ(plays.ListItems.Count(), kPlays);
  EXPECT_EQ(plays.ListItems(1).SubItems(1), "12/50000/2026");
  EXPECT_EQ(plays.ListItems(kPlays).Text(), QString::number(kPlays));
  EXPECT_EQ(plays.ListItems(kPlays).SubItems(1), "12/1/2026");
  const QString cut = plays.ListItems(kPlays - 1).SubItems(1);
  EXPECT_EQ(cut.size(), lists::kMaxCellText);
  EXPECT_TRUE(cut == QString(lists::kMaxCellText, '1'));
  EXPECT_EQ(plays.SelectedItem()->Index(), 1);
}

}  // namespace
}  // namespace player_test
