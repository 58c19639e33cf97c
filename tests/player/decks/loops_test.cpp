// Loops on a deck and on the headphones: the load's guards, the switch
// between the two streams, and twenty turns of a loop as they sound.
#include "player/decks/DeckTest.h"
#include "player/decks/DeckTickSteps.h"
#include "player/decks/InUse.h"
#include "player/decks/LoadLoop.h"
#include "player/decks/PlayPause.h"

namespace player_test {
namespace {

class LoopTest : public DeckTest {
 protected:
  int Count(const QString& text) {
    const auto texts = MessageTexts();
    return int(std::count(texts.begin(), texts.end(), text));
  }
  const QString kTooShort = QStringLiteral("This loop is too short to play!");
  const QString kPlaying = QStringLiteral("You cannot load a loop while playing!");
};

TEST_F(LoopTest, LoadParksBothStreamsAtTheStartAndShowsTheLoop) {
  for (int deck : {1, 2}) {
    SCOPED_TRACE(deck);
    const player::decks::Deck d = player::decks::DeckOf(*frm, deck);
    ASSERT_TRUE(player::decks::LoadLoop(*frm, deck, Song("loop.mp3", "Loop.MP3"), 1234, 5000));
    EXPECT_TRUE(d.s.Loop);
    EXPECT_EQ(d.iLoopStream, 1);
    for (auto [stream, channel] : {std::pair{d.lngStream, d.lngChannel}, std::pair{d.lngStreamB, d.lngChannelB}}) {
      EXPECT_NE(stream, 0);
      EXPECT_TRUE(Paused(deck, channel));
      EXPECT_EQ(Time(deck, stream), 1234);
      EXPECT_EQ(Engine(deck).GetVolume(channel), 255);
    }
    EXPECT_EQ(Digits(d.firstDigit()), "00012");
    EXPECT_EQ(Digits(d.firstDigit() + 6), "00037");
    EXPECT_EQ(d.s.iProgMin, 1);
    EXPECT_EQ(d.s.iProgMax, 5);
    // No tag in the file: the title is the three LOOP words and the separators.
    EXPECT_EQ(frm->lblPlayerTitle(d.firstTitle()).Caption(),
              "   LOOP:      -     LOOP:       -    LOOP:   ");
    // The progress range in whole seconds, a half going up.
    ASSERT_TRUE(player::decks::LoadLoop(*frm, deck, Song("loop.mp3", "Loop.MP3"), 2500, 4500));
    EXPECT_EQ(d.s.iProgMin, 3);
    EXPECT_EQ(d.s.iProgMax, 5);
  }
}

TEST_F(LoopTest, LoadGuards) {
  const player::decks::Deck d = player::decks::DeckOf(*frm, 1);
  const QString song = Song("loop.mp3");
  // Degenerate loops are refused before anything changes.
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, Song("deck.mp3"), false));
  const qint32 channel = d.lngChannel;
  for (auto [start, stop] : {std::pair{2000.0, 2000.0}, std::pair{3000.0, 2000.0}, std::pair{2000.0, 2099.0}}) {
    EXPECT_FALSE(player::decks::LoadLoop(*frm, 1, song, start, stop));
    EXPECT_EQ(d.lngChannel, channel);
    EXPECT_FALSE(d.s.Loop);
  }
  EXPECT_EQ(Count(kTooShort), 3);
  // A missing file loads nothing and leaves the deck as it was.
  EXPECT_FALSE(player::decks::LoadLoop(*frm, 1, TempFolder() + "gone.mp3", 1000, 2000));
  EXPECT_EQ(d.lngChannel, channel);
  EXPECT_TRUE(d.s.bCueSet);
  // The loop editor pre-listening refuses every target.
  frm->bPlayingTempLoop = true;
  for (int target : {1, 2, 3}) EXPECT_FALSE(player::decks::LoadLoop(*frm, target, song, 1000, 2000));
  EXPECT_EQ(Count(QStringLiteral("Stop the loop before loading to players.")), 3);
  frm->bPlayingTempLoop = false;
  // A playing deck is refused and plays on, on either of its loop streams.
  player::decks::PlayP1(*frm);
  EXPECT_FALSE(player::decks::LoadLoop(*frm, 1, song, 1000, 2000));
  EXPECT_FALSE(Paused(1, d.lngChannel));
  player::decks::PlayP1(*frm);
  ASSERT_TRUE(player::decks::LoadLoop(*frm, 1, song, 1000, 2000));
  d.iLoopStream = 2;
  Engine(1).SetPaused(d.lngChannelB, false);
  EXPECT_FALSE(player::decks::LoadLoop(*frm, 1, song, 1000, 3000));
  EXPECT_EQ(Count(kPlaying), 2);
  EXPECT_DOUBLE_EQ(d.s.LoopStop, 2000);
  // A paused loop is replaced; an empty deck takes one too.
  Engine(1).SetPaused(d.lngChannelB, true);
  EXPECT_TRUE(player::decks::LoadLoop(*frm, 1, song, 1000, 3000));
  EXPECT_TRUE(player::decks::LoadLoop(*frm, 2, song, 1000, 3000));
  // Target 3 while the headphones follow no deck is never refused.
  EXPECT_TRUE(player::decks::LoadLoop(*frm, 3, song, 1500, 3000));
  EXPECT_EQ(Time(3, modVariables::lngHPStream), 1500);
  EXPECT_TRUE(Paused(3, modVariables::lngHPChannel));
  EXPECT_FALSE(player::decks::LoadLoop(*frm, 4, song, 1000, 3000));
}

// The switch comes at 90 ms before the stop, not at 200 ms; a short loop
// switches at half its length, never on every tick.
TEST_F(LoopTest, SwitchComesAtTheLeadBeforeTheStop) {
  const player::decks::Deck d = player::decks::DeckOf(*frm, 1);
  ASSERT_TRUE(player::decks::LoadLoop(*frm, 1, Song("loop.mp3"), 1000, 5000));
  WaitDecoded(d.bytFile);
  player::decks::PlayP1(*frm);
  const qint32 a = d.lngChannel, b = d.lngChannelB;
  Engine(1).Stream_SetTime(d.lngStream, 4800);
  player::decks::CheckLoops(*frm);
  EXPECT_EQ(d.iLoopStream, 1);
  // Only the stream that is heard counts.
  Engine(1).Stream_SetTime(d.lngStreamB, 4990);
  player::decks::CheckLoops(*frm);
  EXPECT_EQ(d.iLoopStream, 1);
  Engine(1).Stream_SetTime(d.lngStreamB, 1000);
  Engine(1).Stream_SetTime(d.lngStream, 4910);
  player::decks::CheckLoops(*frm);
  EXPECT_EQ(d.iLoopStream, 2);
  EXPECT_FALSE(Paused(1, b));
  EXPECT_EQ(Time(1, d.lngStreamB), 1000);
  EXPECT_TRUE(Paused(1, a));
  EXPECT_EQ(Time(1, d.lngStream), 1000);
  EXPECT_EQ(Engine(1).GetVolume(a), 255);
  // And back from B to A.
  Engine(1).Stream_SetTime(d.lngStreamB, 4950);
  player::decks::CheckLoops(*frm);
  EXPECT_EQ(d.iLoopStream, 1);
  EXPECT_FALSE(Paused(1, a));

  // A 150 ms loop: the lead is 75 ms.
  player::decks::PlayP1(*frm);
  ASSERT_TRUE(player::decks::LoadLoop(*frm, 1, Song("loop.mp3", "short.mp3"), 1000, 1150));
  WaitDecoded(d.bytFile);
  player::decks::PlayP1(*frm);
  player::decks::CheckLoops(*frm);
  EXPECT_EQ(d.iLoopStream, 1);
  Engine(1).Stream_SetTime(d.lngStream, 1070);
  player::decks::CheckLoops(*frm);
  EXPECT_EQ(d.iLoopStream, 1);
  Engine(1).Stream_SetTime(d.lngStream, 1075);
  player::decks::CheckLoops(*frm);
  EXPECT_EQ(d.iLoopStream, 2);
}

TEST_F(LoopTest, CheckLeavesAPausedLoopAndADeckWithoutALoopAlone) {
  const player::decks::Deck d = player::decks::DeckOf(*frm, 2);
  ASSERT_TRUE(player::decks::LoadLoop(*frm, 2, Song("loop.mp3"), 1000, 5000));
  Engine(2).Stream_SetTime(d.lngStream, 4990);
  player::decks::CheckLoops(*frm);
  EXPECT_EQ(d.iLoopStream, 1);
  EXPECT_TRUE(Paused(2, d.lngChannelB));
  d.s.Loop = false;
  Engine(2).SetPaused(d.lngChannel, false);
  player::decks::CheckLoops(*frm);
  EXPECT_EQ(d.iLoopStream, 1);
  // Nothing while the window starts.
  d.s.Loop = true;
  frm->bStartup = true;
  player::decks::CheckLoops(*frm);
  frm->bStartup = false;
  EXPECT_EQ(d.iLoopStream, 1);
}

// A stopped looping deck started again plays on stream A alone: at the
// stop it goes back to the start rather than falling silent.
TEST_F(LoopTest, LoopStartedAgainAfterAStopKeepsLooping) {
  const player::decks::Deck d = player::decks::DeckOf(*frm, 1);
  ASSERT_TRUE(player::decks::LoadLoop(*frm, 1, Song("loop.mp3"), 1000, 5000));
  player::decks::StopPlayer1(*frm, true);
  player::decks::PlayP1(*frm);
  EXPECT_EQ(Time(1, d.lngStream), 1000);
  Engine(1).Stream_SetTime(d.lngStream, 4950);
  player::decks::CheckLoops(*frm);
  EXPECT_EQ(Time(1, d.lngStream), 1000);
  EXPECT_FALSE(Paused(1, d.lngChannel));
}

// Twenty turns of a four-second loop on deck 1, as the sound card would take
// them, the fast tick running every 16 ms: the loud part after the stop is
// never heard, and the sound never drops out at a switch.
TEST_F(LoopTest, FourSecondLoopRunsTwentyTurnsWithoutAGapOrAnOverrun) {
  const player::decks::Deck d = player::decks::DeckOf(*frm, 1);
  ASSERT_TRUE(player::decks::LoadLoop(*frm, 1, Song("loop.mp3"), 1000, 5000));
  WaitDecoded(d.bytFile);
  Click(frm->lblPlayer1Play(0));
  const int tickFrames = int(std::lround(16 * 44.1));
  const int windowFrames = int(std::lround(5 * 44.1));
  int switches = 0;
  float loudest = 0, quietest = 1;
  qint16 active = d.iLoopStream;
  std::vector<float> pending;
  for (int tick = 0; switches < 20 && tick < 6000; ++tick) {
    const std::vector<float> block = Engine(1).Render(tickFrames);
    pending.insert(pending.end(), block.begin(), block.end());
    while (pending.size() >= size_t(2 * windowFrames)) {
      double sum = 0;
      for (int i = 0; i < 2 * windowFrames; ++i) {
        loudest = std::max(loudest, std::fabs(pending[i]));
        sum += double(pending[i]) * pending[i];
      }
      const float rms = float(std::sqrt(sum / (2 * windowFrames)));
      quietest = std::min(quietest, rms);
      pending.erase(pending.begin(), pending.begin() + 2 * windowFrames);
    }
    frm->TimerSpectrum_Timer();
    if (d.iLoopStream != active) {
      ++switches;
      active = d.iLoopStream;
    }
    ASSERT_LT(Time(1, player::decks::ActiveLoopStream(d).stream), 5000);
  }
  // The mono song plays on both sides at 3 dB less: its 0.3 inside the loop
  // peaks at 0.21 with an RMS of 0.15 over any 5 ms; the 0.9 after the stop
  // would peak at 0.64.
  EXPECT_LT(loudest, 0.35f);
  EXPECT_GT(quietest, 0.1f);
  EXPECT_EQ(switches, 20);
}

// On the headphones the loop's one stream jumps back 100 ms before the stop.
TEST_F(LoopTest, HeadphoneLoopJumpsBackAtItsMargin) {
  const player::decks::Deck d = player::decks::DeckOf(*frm, 2);
  ASSERT_TRUE(player::decks::LoadLoop(*frm, 2, Song("loop.mp3"), 1000, 5000));
  modVariables::iHPDevice = 3;
  Click(frm->picPLMenu()(154));
  ASSERT_TRUE(d.bHPOn);
  player::decks::PlayP2(*frm);
  EXPECT_FALSE(Paused(3, modVariables::lngHPChannel));
  EXPECT_TRUE(Paused(2, d.lngChannel));
  Engine(3).Stream_SetTime(modVariables::lngHPStream, 4890);
  player::decks::CheckLoops(*frm);
  EXPECT_EQ(Time(3, modVariables::lngHPStream), 4890);
  Engine(3).Stream_SetTime(modVariables::lngHPStream, 4900);
  player::decks::CheckLoops(*frm);
  EXPECT_EQ(Time(3, modVariables::lngHPStream), 1000);
  EXPECT_EQ(d.iLoopStream, 1);
  EXPECT_TRUE(Paused(2, d.lngChannel));
  EXPECT_TRUE(Paused(2, d.lngChannelB));
}

}  // namespace
}  // namespace player_test
