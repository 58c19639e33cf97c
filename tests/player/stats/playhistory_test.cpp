// The play-history panel: the days with plays, a day's plays by name, and
// Ok (the day's songs into the list shown) and Remove (the day deleted).
#include <QFile>
#include <QLocale>

#include "lists/ListCell.h"
#include "player/panels/PanelSupport.h"
#include "player/stats/StatsTest.h"
#include "player/views/PageSwitch.h"

namespace player_test {
namespace {

class PlayHistoryTest : public StatsTest {
 protected:
  void SetUp() override {
    StatsTest::SetUp();
    song = Song("deck.mp3");
    Day("12-13-2026", "\"Song\",\"Band\",\"8:00:00 PM\",\"" + song.toUtf8() +
                          "\"\r\n"
                          "\"Say CHR(34)HiCHR(34)\",\"X\",\"8:05:00 PM\",\"/gone/x.mp3\"\r\n"
                          "\"\",\"Band\",\"8:06:00 PM\",\"/gone/y.mp3\"\r\n"
                          "\"\",\"\",\"8:07:00 PM\",\"/gone/z.mp3\"\r\n"
                          // written before titles were stored safely: the path is still last
                          "\"A\",\"B\",\"C\",\"8:08:00 PM\",\"" +
                          song.toUtf8() + "\"\r\n");
    Day("12-1-2026", "\"Old\",\"Band\",\"9:00:00 PM\",\"/gone/old.mp3\"\r\n");
    Day("06-15-2010", "\"C:\\Music\\a.mp3\"\r\n\"Song\",\"Band\",\"9:00:00 PM\",\"" + song.toUtf8() + "\"\r\n");
    QDir().mkpath(Profile("config/dailyplays/junk"));
    QDir().mkpath(TempFolder() + "elsewhere");
    WriteFile(TempFolder() + "elsewhere/keep.txt", "keep");
    QFile::link(TempFolder() + "elsewhere", Profile("config/dailyplays/1-1-2020"));
  }
  void Day(const QString& folder, const QByteArray& log) {
    QDir().mkpath(Profile("config/dailyplays/" + folder));
    WriteFile(Profile("config/dailyplays/" + folder + "/todaysplays.log"), log);
  }
  QStringList Days() {
    QStringList days;
    for (int i = 0; i < frm->cboSongInfo(5).ListCount(); ++i) days << frm->cboSongInfo(5).List(i);
    return days;
  }
  QStringList Shown() {
    QStringList rows;
    controls::ListView& view = frm->lvwSongInfo(0);
    for (int r = 1; r <= view.ListItems.Count(); ++r)
      rows << view.ListItems(r).Text() + " " + view.ListItems(r).SubItems(1);
    return rows;
  }
  QString song;
};

TEST_F(PlayHistoryTest, TheDaysAndADaysPlays) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // no part of the dates' forms
  ClickButton(*frm, 116);
  QLocale::setDefault(QLocale::c());
  EXPECT_TRUE(frm->picPLMenu()(119).Visible());
  EXPECT_EQ(Days(), (QStringList{"12/13/2026", "12/1/2026", "6/15/2010"}));
  EXPECT_EQ(frm->cboSongInfo(5).Text(), "12/13/2026");
  // An artist of one character (X, B) is left out.
  EXPECT_EQ(Shown(), (QStringList{"1 Song - Band", "2 Say \"Hi\"", "3  - Band", "4 A"}));
  // The event holds the day's whole log.
  const QString event = "Load selected play history: \"Song\",\"Band\",\"8:00:00 PM\",\"" + song +
                        "\"  \"Say CHR(34)HiCHR(34)\",\"X\",\"8:05:00 PM\",\"/gone/x.mp3\"  ";
  const QStringList events = Events();
  EXPECT_TRUE(std::any_of(events.begin(), events.end(), [&](const QString& e) { return e.startsWith(event); }))
      << events.join("\n").toStdString();
  // The folder whose name is no date is reported and left out.
  EXPECT_TRUE(modVariables::sErrorText.contains("LoadPlayHistory"));

  // A log with a path first: it and every line after it name their song
  // by its file.
  frm->cboSongInfo(5).setListIndex(2);
  EXPECT_EQ(Shown(), (QStringList{"1 Invalid path!", "2 Invalid path!"}));
  EXPECT_EQ(frm->lvwSongInfo(0).ListItems(1).ListSubItems(1).ForeColor(), controls::vbRed);

  // Pressed again, the panel closes.
  ClickButton(*frm, 116);
  EXPECT_FALSE(frm->picPLMenu()(119).Visible());

  // Without a day of the session, the newest day is chosen.
  modErrorHandling::sSessionDate = "12-20-2026";
  ClickButton(*frm, 116);
  EXPECT_EQ(frm->cboSongInfo(5).Text(), "12/13/2026");
}

// A day's log written by another tool: 50,000 plays, one of them with a
// title of megabytes. Every play is listed in the log's order, and each
// value is cut as a list file's value is, so that the view never lays out
// megabytes when it paints the row (the window froze for seconds).
TEST_F(PlayHistoryTest, ADayOfManyPlaysAndALineOfMegabytesIsListedWithEachValueCut) {
  constexpr int kPlays = 50000;
  QByteArray log;
  for (int i = 1; i <= kPlays; ++i) {
    const QByteArray title = i == 2 ? QByteArray(8 << 20, 'x') : "Song " + QByteArray::number(i);
    log += "\"" + title + "\",\"Band\",\"8:00:00 PM\",\"/gone/" + QByteArray::number(i) + ".mp3\"\r\n";
  }
  Day("12-13-2026", log);
  ClickButton(*frm, 116);
  controls::ListView& view = frm->lvwSongInfo(0);
  ASSERT_EQ(view.ListItems.Count(), kPlays);
  EXPECT_EQ(Shown().first(), "1 Song 1 - Band");
  const QString cut = view.ListItems(2).SubItems(1);
  EXPECT_EQ(cut.size(), lists::kMaxCellText + 7);
  EXPECT_TRUE(cut == QString(lists::kMaxCellText, 'x') + " - Band");
  EXPECT_EQ(Shown().last(), "50000 Song 50000 - Band");
}

// A day's log in its own form: every field in double quotes, the fields
// joined by commas, CR LF at the end, and a double quote inside a field
// written as it is. Quotes inside the title, the artist and the path read
// back as they were, and Ok loads the song by its path.
TEST_F(PlayHistoryTest, QuotesInsideTheFieldsOfADaysLogReadBackAsWritten) {
  const QString quoted = Song("deck.mp3", "say \"hi\".mp3");
  Day("12-13-2026", "\"Say \"Hi\"\",\"The \"Q\" Band\",\"9:41:07 PM\",\"" + quoted.toUtf8() + "\"\r\n");
  ClickButton(*frm, 116);
  ASSERT_EQ(frm->cboSongInfo(5).Text(), "12/13/2026");
  EXPECT_EQ(Shown(), QStringList{"1 Say \"Hi\" - The \"Q\" Band"});
  player::views::ShowPage(*frm, 3);
  ClickButton(*frm, 120);
  controls::ListView& list = frm->lvwDJPlaylist();
  ASSERT_EQ(list.ListItems.Count(), 1);
  EXPECT_EQ(list.ListItems(1).SubItems(6), quoted);
}

// Ok appends the chosen day's songs that are still there to the DJ
// Playlist, the Auto-DJ list or Requests, read from their files.
TEST_F(PlayHistoryTest, OkLoadsTheDaysSongsIntoTheListShown) {
  AppendRow(frm->lvwDJPlaylist(), {"1.0", "First", "A", "01:00.0", "G", "/m/first.mp3"});
  frm->sSongsPlayedTotal.add(song);
  player::views::ShowPage(*frm, 1);
  ClickButton(*frm, 116);
  messages.clear();
  ClickButton(*frm, 120);
  EXPECT_EQ(MessageTexts(), std::vector<QString>{"Cannot load play history to 'Library'...\r\nChange playlists and try again."});
  EXPECT_EQ(frm->lvwFull().ListItems.Count(), 0);

  player::views::ShowPage(*frm, 3);
  ClickButton(*frm, 120);
  controls::ListView& list = frm->lvwDJPlaylist();
  ASSERT_EQ(list.ListItems.Count(), 3);
  EXPECT_EQ(Cells(list, 2, 6), (QStringList{"2", "0.0", "Night Drive", "Velmora Test", "00:03.1", "House", song}));
  EXPECT_EQ(list.ListItems(3).SubItems(6), song);
  EXPECT_EQ(list.ListItems(2).ListSubItems(6).ForeColor(), controls::vbRed);
  EXPECT_FALSE(frm->picPLMenu()(119).Visible());
}

// Remove deletes the folder its day was listed for, and nothing else.
TEST_F(PlayHistoryTest, RemoveDeletesTheChosenDaysFolder) {
  ClickButton(*frm, 116);
  frm->cboSongInfo(5).setListIndex(2);
  messages.clear();
  ClickButton(*frm, 121);
  EXPECT_EQ(MessageTexts(), std::vector<QString>{"Play History 6/15/2010 Deleted!"});
  EXPECT_FALSE(QFile::exists(Profile("config/dailyplays/06-15-2010")));
  EXPECT_EQ(Days(), (QStringList{"12/13/2026", "12/1/2026"}));
  EXPECT_TRUE(QFile::exists(Profile("config/dailyplays/12-13-2026/todaysplays.log")));
  EXPECT_TRUE(QFile::exists(TempFolder() + "elsewhere/keep.txt"));

  // A day whose folder went meanwhile, and no day at all.
  ASSERT_TRUE(QDir(Profile("config/dailyplays/12-1-2026")).removeRecursively());
  frm->cboSongInfo(5).setListIndex(1);
  messages.clear();
  ClickButton(*frm, 121);
  frm->cboSongInfo(5).Clear();
  ClickButton(*frm, 121);
  EXPECT_EQ(MessageTexts(), (std::vector<QString>{"There was a problem deleting 12/1/2026!", "There was a problem deleting !"}));
}

}  // namespace
}  // namespace player_test
