// What a counted play writes into the song's own files and the day's play
// log, and the links between songs counted one after the other.
#include <QFile>

#include <QDir>
#include <sys/stat.h>

#include "player/stats/PlayLogs.h"
#include "songs/OggCommentTool.h"
#include "songs/clsMP3.h"

#include "player/stats/StatsTest.h"
#include "support/FifoWatch.h"

namespace player_test {
namespace {

using RecordsTest = StatsTest;

// A, B, C and D counted in turn, on either deck: each song links to the one
// counted right before and after it; the second song has no SONGBEFORE.
TEST_F(RecordsTest, CountedSongsLinkToTheirNeighbours) {
  const QString a = Song("deck.mp3", "a.mp3"), b = Song("deck.mp3", "b.mp3"), c = Song("deck.mp3", "c.mp3"),
                d = Song("deck.mp3", "d.mp3");
  Count(1, a);
  Count(2, b);
  Count(1, c);
  Count(2, d);
  struct Link {
    QString song, before, after;
  };
  const Link links[] = {{a, "<none>", b}, {b, "<none>", c}, {c, b, d}, {d, c, "<none>"}};
  for (const Link& link : links) {
    SCOPED_TRACE(link.song.toStdString());
    EXPECT_EQ(SongKey(link.song, "SONGBEFORE"), link.before);
    EXPECT_EQ(SongKey(link.song, "SONGAFTER"), link.after);
    EXPECT_EQ(SongKey(link.song, "NUMPLAYS"), "1");
  }
  EXPECT_EQ(Text("config/dailyplays/12-13-2026/todaysplays.log").count("\r\n"), 4);
}

// A link to a song whose INI was lost gives it a new INI and links it, and
// the play that made the link is still counted once.
TEST_F(RecordsTest, ALinkThatMakesAnINICountsThePlayOnce) {
  const QString a = Song("deck.mp3", "a.mp3"), b = Song("deck.mp3", "b.mp3");
  Count(1, a);
  ASSERT_TRUE(QFile::remove(songs::SongINIFile(songs::StripSongIDTag(songs::ReadSongComment(a)))));
  Count(2, b);
  for (int i = 0; i < 3; ++i) TickAt(2, 2500);
  EXPECT_EQ(SongKey(b, "NUMPLAYS"), "1");
  EXPECT_EQ(SongKey(a, "SONGAFTER"), b);
  EXPECT_EQ(Text("config/dailyplays/12-13-2026/todaysplays.log").count("\r\n"), 2);
}

// The per-song INI comes back when deleted (one tick), the play is counted on
// the next; counts go on past 16 bits.
TEST_F(RecordsTest, ThePlayCountInTheSongsINI) {
  const QString song = Song("deck.mp3");
  LoadAndPlay(1, song);
  const QString ini = songs::SongINIFile(songs::StripSongIDTag(songs::ReadSongComment(song)));
  ASSERT_TRUE(QFile::remove(ini));
  TickAt(1, 2500);
  EXPECT_TRUE(QFile::exists(ini));
  EXPECT_EQ(SongKey(song, "NUMPLAYS"), "<none>");
  TickAt(1, 2500);
  EXPECT_EQ(SongKey(song, "NUMPLAYS"), "1");

  const struct {
    const char* stored;
    const char* after;
  } counts[] = {{"NULL", "1"}, {"32767", "32768"}, {"2.5", "3"}, {"2147483647", "2147483647"}};
  for (const auto& c : counts) {
    SCOPED_TRACE(c.stored);
    songs::SaveSongInfo(song, "NUMPLAYS", c.stored);
    Count(1, song);
    EXPECT_EQ(SongKey(song, "NUMPLAYS"), c.after);
  }
  EXPECT_TRUE(modVariables::sErrorText.contains("Overflow"));
  // Five counted plays, each in the song's play history.
  EXPECT_EQ(QString::fromUtf8(ReadFile(SongFolder(song) + "/playhistory.log")).count("\r\n"), 5);
}

// A song whose ID cannot be written goes uncounted, its load's play used
// up: not one failure every second, no folder made for it, and no question,
// which would stop the deck's displays until answered. One line goes to the
// error log. An Ogg while the comment tool is missing, and an Ogg cut short
// (made with truncate), which the tool would cut shorter.
TEST_F(RecordsTest, ASongThatCannotGetAnIDGoesUncountedWithoutAQuestion) {
  modErrorHandling::sErrorProfile = "LOGANDNOTIFY";
  struct Case {
    const char* name;
    const char* fixture;
    const char* tool;  // "" for the one installed
    const char* message;
  };
  const Case cases[] = {
      {"comment tool missing", "sound/sine440-48k.ogg", "/nonexistent/vorbiscomment",
       "A component used to save song information is missing!\r\nPlease re-install Velmora!"},
      {"Ogg cut short", "songs/cutplays.ogg", "", "Song information could not be saved to: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    songs::SetOggCommentTool(c.tool);
    modVariables::sErrorText.clear();
    const QString song = CopyFixture(c.fixture, TempFolder() + "untagged.ogg");
    LoadAndPlay(1, song);
    messages.clear();
    for (int i = 0; i < 5; ++i) TickAt(1, 1600);  // of two seconds
    EXPECT_EQ(MessageTexts(), std::vector<QString>{c.message + QString(*c.tool ? "" : song)});
    EXPECT_EQ(modVariables::sErrorText.count("UpdateNumOfPlays"), 1);
    EXPECT_TRUE(frm->DeckP1.bPlayDue);
  }
  EXPECT_EQ(dialogs.Asked(), QStringList{});
  EXPECT_TRUE(QDir(modVariables::sSongINIPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
  EXPECT_FALSE(QFile::exists(Profile("config/dailyplays")));
}

// A title or artist holding quotes, commas or line breaks stays one record
// of four fields in the day's log, the path last.
TEST_F(RecordsTest, TheDaysLogKeepsOneRecordALine) {
  const QString song = Song("deck.mp3", "quoted, \"one\".mp3");
  songs::clsMP3 mp3;
  mp3.SetFilePath(song);
  mp3.ReadMP3Info();
  ASSERT_TRUE(mp3.SetTitle("Say \"Hi\",\"x\""));
  ASSERT_TRUE(mp3.SetArtist("A\tB"));
  Count(1, song);
  const QString log = Text("config/dailyplays/12-13-2026/todaysplays.log");
  EXPECT_EQ(log, "\"Say CHR(34)HiCHR(34),CHR(34)xCHR(34)\",\"A B\",\"8:00:00 PM\",\"" + TempFolder() +
                     "quoted, CHR(34)oneCHR(34).mp3\"\r\n");
}

// A FIFO put in the day's log's place neither stops the player when a play is
// counted nor loses the count, and stays a FIFO.
TEST_F(RecordsTest, AFifoInTheDaysLogsPlaceDoesNotStopTheCount) {
  const QString song = Song("deck.mp3", "a.mp3");
  ASSERT_TRUE(QDir().mkpath(Profile("config/dailyplays/12-13-2026")));
  const QString log = Profile("config/dailyplays/12-13-2026/todaysplays.log");
  testing_support::FifoWatch fifo(log, testing_support::FifoWatch::Side::Writer);
  Count(1, song);
  EXPECT_FALSE(fifo.Waited()) << "the count waited for a reader of the log";
  EXPECT_EQ(SongKey(song, "NUMPLAYS"), "1");
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(log).constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// Every line end ends a record: the logs written here end lines with CR LF,
// an editor may leave LF or CR alone.
TEST(PlayRecordLines, AnyLineEndEndsARecord) {
  EXPECT_EQ(player::stats::PlayRecordLines("\"a\"\r\n\"b\"\n\"c\"\r\"d\"\r\n\r\n"),
            QStringList({"\"a\"", "\"b\"", "\"c\"", "\"d\""}));
  EXPECT_EQ(player::stats::PlayRecordLines("\"only\""), QStringList({"\"only\""}));
  EXPECT_TRUE(player::stats::PlayRecordLines("\r\n\n").isEmpty());
}

}  // namespace
}  // namespace player_test
