// The one-second tick's play tracking of a deck: where a play counts, the
// key lock and unlock, the gates before a play is recorded, and the whole
// chain of one counted play.
#include "player/stats/StatsTest.h"

namespace player_test {
namespace {

using TrackingTest = StatsTest;

// A play counts once the whole-second position (halves upwards) passes 45 %
// of the whole-second length, rounded half to even.
TEST_F(TrackingTest, APlayCountsPastFortyFivePercent) {
  struct Case {
    int seconds, lastMsNotCounted, firstMsCounted;
  };
  const Case cases[] = {{100, 45499, 45500}, {101, 45499, 45500}, {110, 50499, 50500}, {130, 58499, 58500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    LoadAndPlay(1, SilentSong(c.seconds, QStringLiteral("s%1.wma").arg(c.seconds)));
    TickAt(1, c.lastMsNotCounted);
    EXPECT_FALSE(frm->DeckP1.bPlayDue);
    TickAt(1, c.firstMsCounted);
    EXPECT_TRUE(frm->DeckP1.bPlayDue);
  }
  // A song that is neither MP3 nor Ogg is counted but recorded nowhere.
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_FALSE(QFile::exists(Profile("config/dailyplays")));
}

TEST_F(TrackingTest, KeysLockAfterTheCueAndUnlockAtTheirShare) {
  const player::decks::Deck d = player::decks::DeckOf(*frm, 2);
  modVariables::lngLockPlayers = 20;    // "20 Seconds"
  modVariables::lngUnlockPlayers = 90;  // "90% Complete"
  LoadAndPlay(2, SilentSong(40, QStringLiteral("forty.wma")));
  frm->DeckP2.CuePresetTime = 12500;
  TickAt(2, 32499);  // 32 s: 12.5 + 20 not reached
  EXPECT_FALSE(d.bLocked);
  TickAt(2, 32500);  // 33 s
  EXPECT_TRUE(d.bLocked);
  EXPECT_EQ(ButtonPicture(152), 211);
  TickAt(2, 36499);  // 36 s: the unlock point, not past it
  EXPECT_TRUE(d.bLocked);
  TickAt(2, 36500);
  EXPECT_FALSE(d.bLocked);
  EXPECT_TRUE(d.bUnlocked);
  EXPECT_EQ(ButtonPicture(152), 209);
  // Freed for this song: the lock does not come back.
  TickAt(2, 38000);
  EXPECT_FALSE(d.bLocked);

  // A cue past the unlock point: locked and freed on one tick.
  modVariables::lngUnlockPlayers = 70;  // 28 s
  LoadAndPlay(2, SilentSong(40, QStringLiteral("forty.wma")));
  frm->DeckP2.CuePresetTime = 10000;
  TickAt(2, 30000);
  EXPECT_FALSE(d.bLocked);
  EXPECT_TRUE(d.bUnlocked);
  EXPECT_EQ(ButtonPicture(152), 209);

  // Held Stop (the cue preview): no lock, but the unlock of a lock by hand.
  modVariables::lngLockPlayers = 0;
  LoadAndPlay(2, SilentSong(40, QStringLiteral("forty.wma")));
  frm->DeckP2.bPreview = true;
  player::decks::SetKeyLock(*frm, 2, true, false);
  TickAt(2, 29000);
  EXPECT_TRUE(d.bUnlocked);
}

// Whether a counted play of an MP3 is recorded, by the deck's state and the
// switches; nothing is recorded or said while a gate is shut.
TEST_F(TrackingTest, TheGatesBeforeAPlayIsRecorded) {
  struct Case {
    const char* name;
    bool autoDJ, logStats, trackPlays;
    bool headphones, loop;
    bool recorded, trackPlaysMessage;
  };
  const Case cases[] = {
      {"plain", false, false, true, false, false, true, false},
      {"Track Plays off", false, false, false, false, false, false, true},
      {"Auto-DJ without play stats", true, false, true, false, false, false, false},
      {"Auto-DJ with play stats, Track Plays off", true, true, false, false, false, true, false},
      {"on the headphones", false, false, true, true, false, false, false},
      {"a loop", false, false, true, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    const QString song = Song("deck.mp3", QString::fromLatin1(c.name) + ".mp3");
    LoadAndPlay(1, song);
    modVariables::bAutoDJ = c.autoDJ;
    modVariables::bAutoDJLogStats = c.logStats;
    modVariables::bAutoDJAllowed = c.trackPlays;
    modVariables::bHPOnP1 = c.headphones;
    frm->DeckP1.Loop = c.loop;
    TickAt(1, 2000);
    TickAt(1, 2500);
    modVariables::bAutoDJAllowed = true;  // switched on later: that play stays uncounted
    TickAt(1, 2600);
    modVariables::bHPOnP1 = false;
    frm->DeckP1.Loop = false;
    modVariables::bAutoDJ = false;
    EXPECT_EQ(SongKey(song, "NUMPLAYS"), c.recorded ? "1" : "<none>");
    EXPECT_EQ(MessageTexts(), c.trackPlaysMessage ? std::vector<QString>{"Track Plays is Off..."} : std::vector<QString>{});
  }
}

// The road of one counted play: a song heard past 45 % is counted once,
// with every target of the chain updated, however often it is cued back.
TEST_F(TrackingTest, OnePlayCountsOnceInEveryTarget) {
  const QString song = Song("deck.mp3");
  AppendRow(frm->lvwFull(), {"0.0", "Night Drive", "Velmora Test", "00:03.1", "House", song});
  AppendRow(frm->lvwNewSongs(0), {"0.0", "Night Drive", "Velmora Test", "00:03.1", "House", "11/1/2026", song});
  AppendRow(frm->lvwMostPlayed(), {"0.0", "Other", "Band", "03:00.0", "Pop", "3", "1/1/2026", "/m/other.mp3"});
  clock.SetNow(QDateTime(QDate(2026, 12, 14), QTime(0, 10, 5)));  // after midnight: the session's day stays
  LoadAndPlay(1, song);
  WaitDecoded(modVariables::bytP1File);
  for (int pass = 0; pass < 2; ++pass) {
    // Heard from the cue to 2.5 s, the timer ticking every half second.
    for (int i = 0; i < 5; ++i) {
      RenderMs(1, 500);
      frm->TimerOneSecond_Timer();
    }
    Engine(1).Stream_SetTime(modVariables::lngP1Stream, 0);  // cued back, played again
  }

  EXPECT_EQ(SongKey(song, "NUMPLAYS"), "1");
  EXPECT_EQ(SongKey(song, "LASTPLAY"), "12:10:05 AM on 12/14/2026");
  EXPECT_EQ(SongKey(song, "LASTPLAYDATE"), "12/14/2026");
  EXPECT_EQ(SongKey(song, "FILEPATH"), song);
  EXPECT_EQ(ReadFile(SongFolder(song) + "/playhistory.log"), "\"12/14/2026\",\"12:10:05 AM\"\r\n");
  EXPECT_EQ(Text("config/dailyplays/12-13-2026/todaysplays.log"),
            "\"Night Drive\",\"Velmora Test\",\"12:10:05 AM\",\"" + song + "\"\r\n");
  EXPECT_EQ(frm->sSongStored, song);
  EXPECT_TRUE(frm->sSongsPlayedTotal.contains(song));
  EXPECT_EQ(frm->lvwFull().ListItems(1).ForeColor(), controls::vbRed);
  ASSERT_EQ(frm->lvwMostPlayed().ListItems.Count(), 2);
  EXPECT_EQ(Cells(frm->lvwMostPlayed(), 2, 8),
            (QStringList{"2", "0.0", "Night Drive", "Velmora Test", "00:03.1", "House", "1", "12/13/2026", song}));
  EXPECT_EQ(frm->lvwMostPlayed().ListItems(2).ListSubItems(8).ForeColor(), controls::vbRed);
  EXPECT_EQ(frm->lvwNewSongs(0).ListItems(1).SubItems(6), "12/13/2026");

  // A new load is a new play.
  Count(1, song);
  EXPECT_EQ(SongKey(song, "NUMPLAYS"), "2");
  EXPECT_EQ(frm->lvwMostPlayed().ListItems(2).SubItems(6), "2");
}

// A song that plays to its end waits at its cue with the load's play used
// up; the end frees it, so Play and another pass past 45 % count again.
TEST_F(TrackingTest, ASongPlayedToItsEndCountsAgainWhenPlayedAgain) {
  const QString song = Song("deck.mp3");
  LoadAndPlay(1, song);
  WaitDecoded(modVariables::bytP1File);
  const qint32 stream = modVariables::lngP1Stream;
  const int length = Engine(1).Stream_GetLengthMs(stream);
  for (int play = 1; play <= 3; ++play) {
    SCOPED_TRACE(play);
    RenderMs(1, 2000);
    frm->TimerOneSecond_Timer();
    EXPECT_EQ(SongKey(song, "NUMPLAYS"), QString::number(play));
    // The fast tick finds the song at its last millisecond, still playing.
    RenderMs(1, length - 1 - Time(1, stream));
    frm->TimerSpectrum_Timer();
    EXPECT_TRUE(Paused(1, modVariables::lngP1Channel));
    Click(frm->lblPlayer1Play(9));
    ASSERT_FALSE(Paused(1, modVariables::lngP1Channel));
  }
}

}  // namespace
}  // namespace player_test
