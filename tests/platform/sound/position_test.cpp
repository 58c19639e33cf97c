// Positions: exact seeks, what is heard, the end of a song, pausing.
#include "EngineTest.h"

namespace sound::testing {
namespace {

using PositionTest = EngineTest;

TEST_F(PositionTest, SeekIsExactToTheMillisecond) {
  const int stream = Open(Song("sine1k.mp3"));
  engine.Stream_Play(FSOUND_FREE, stream);
  // A reference run from the start, longer than the latest seek plus 20 ms.
  const auto whole = Render(1900);
  for (int ms : {0, 1, 333, 1000, 1499, 1777}) {
    SCOPED_TRACE(ms);
    ASSERT_TRUE(engine.Stream_SetTime(stream, ms));
    EXPECT_EQ(engine.Stream_GetTime(stream), ms);
    const auto block = Render(20);
    // Each seek's next 20 ms must match the reference sample for sample, starting at two floats
    // for each of FramesOf(ms) frames.
    const size_t at = size_t(FramesOf(ms)) * 2;
    ASSERT_LE(at + block.size(), whole.size());
    EXPECT_TRUE(std::equal(block.begin(), block.end(), whole.begin() + long(at)));
    // Time moves by exactly the 20 ms rendered.
    EXPECT_EQ(engine.Stream_GetTime(stream), ms + 20);
  }
}

TEST_F(PositionTest, MarkersSoundAtTheirTime) {
  const int stream = Open(Song("clicks.mp3"));
  // Started paused, so each seek below happens before any sound is rendered from there.
  const int channel = engine.Stream_PlayEx(FSOUND_FREE, stream, 0, true);
  for (int from : {0, 400, 1249}) {
    SCOPED_TRACE(from);
    engine.Stream_SetTime(stream, from);
    engine.SetPaused(channel, false);
    const auto pcm = Render(1000);
    engine.SetPaused(channel, true);
    std::vector<double> onsets;
    for (size_t i = 0; i < pcm.size(); i += 2) {
      // Float index i is frame i / 2, and 44.1 frames make a millisecond. A left sample above 0.3
      // starts a new click only more than 100 ms after the last one.
      const double ms = from + double(i / 2) / 44.1;
      if (std::fabs(pcm[i]) > 0.3f && (onsets.empty() || ms > onsets.back() + 100)) onsets.push_back(ms);
    }
    std::vector<double> markers;
    // The clicks expected in this 1000 ms window: from 1249 only the click at 1250 falls inside.
    for (double marker : {500.0, 1250.0})
      if (marker >= from && marker < from + 1000) markers.push_back(marker);
    ASSERT_EQ(onsets.size(), markers.size());
    for (size_t k = 0; k < markers.size(); ++k) EXPECT_NEAR(onsets[k], markers[k], 1.0);
    // Time moves by the 1000 ms rendered unless the song ends first, and then it stays at the
    // length.
    EXPECT_EQ(engine.Stream_GetTime(stream), std::min(from + 1000, engine.Stream_GetLengthMs(stream)));
  }
}

TEST_F(PositionTest, EndStopsTheChannelAtTheLength) {
  const int stream = Open(Song("sine1k.mp3"));
  const int length = engine.Stream_GetLengthMs(stream);
  const int channel = engine.Stream_Play(FSOUND_FREE, stream);
  engine.Stream_SetTime(stream, length - 50);
  const auto pcm = Render(100);
  EXPECT_EQ(engine.Stream_GetTime(stream), length);
  EXPECT_FALSE(engine.IsPlaying(channel));
  // Sound is required up to 40 ms in and silence from 51 ms on, a millisecond either side of the
  // 50 ms that were left.
  EXPECT_GT(Peak(pcm, 0, size_t(FramesOf(40)) * 2), 0.3f);
  EXPECT_EQ(Peak(pcm, size_t(FramesOf(51)) * 2), 0.0f);
  Render(50);
  EXPECT_EQ(engine.Stream_GetTime(stream), length);

  // Playing it again starts from the beginning.
  const int again = engine.Stream_Play(FSOUND_FREE, stream);
  EXPECT_TRUE(engine.IsPlaying(again));
  Render(10);
  EXPECT_EQ(engine.Stream_GetTime(stream), 10);
}

// A stream that ran to its end and was then set to a time plays from that
// time: the end's rewind does not override a later seek.
TEST_F(PositionTest, ASeekAfterTheEndIsWhereTheNextPlayStarts) {
  const int stream = Open(Song("sine1k.mp3"));
  const int length = engine.Stream_GetLengthMs(stream);
  const int first = engine.Stream_Play(FSOUND_FREE, stream);
  // Plays through to its end with 20 ms to spare.
  Render(length + 20);
  ASSERT_FALSE(engine.IsPlaying(first));
  ASSERT_EQ(engine.Stream_GetTime(stream), length);
  for (int pass = 0; pass < 2; ++pass) {  // the same stream, ended twice
    SCOPED_TRACE(pass);
    ASSERT_TRUE(engine.Stream_SetTime(stream, 500));
    EXPECT_EQ(engine.Stream_GetTime(stream), 500);
    const int channel = engine.Stream_Play(FSOUND_FREE, stream);
    EXPECT_TRUE(engine.IsPlaying(channel));
    Render(10);
    EXPECT_EQ(engine.Stream_GetTime(stream), 510);
    // Rendering the full length from 510 ms runs past the end again.
    Render(length);
    EXPECT_EQ(engine.Stream_GetTime(stream), length);
    EXPECT_FALSE(engine.IsPlaying(channel));
  }
}

TEST_F(PositionTest, SeekPastTheEndStopsAtTheLength) {
  const int stream = Open(Song("sine1k.mp3"));
  const int channel = engine.Stream_Play(FSOUND_FREE, stream);
  engine.Stream_SetTime(stream, 999999);
  EXPECT_EQ(engine.Stream_GetTime(stream), engine.Stream_GetLengthMs(stream));
  Render(10);
  EXPECT_FALSE(engine.IsPlaying(channel));
}

TEST_F(PositionTest, PauseAndResumeLeaveNoGap) {
  const int stream = Open(Song("sine1k.mp3"));
  const int channel = engine.Stream_Play(FSOUND_FREE, stream);
  const auto whole = Render(600);
  engine.Stream_SetTime(stream, 0);
  std::vector<float> played = Render(250);
  EXPECT_TRUE(engine.SetPaused(channel, true));
  EXPECT_TRUE(engine.GetPaused(channel));
  EXPECT_TRUE(engine.IsPlaying(channel));  // a paused channel still holds its stream
  // A paused channel renders silence and its time stays at 250.
  EXPECT_EQ(Peak(Render(100)), 0.0f);
  EXPECT_EQ(engine.Stream_GetTime(stream), 250);
  engine.SetPaused(channel, false);
  const auto rest = Render(350);
  played.insert(played.end(), rest.begin(), rest.end());
  // The pause leaves no gap or repeat: the two played parts joined equal an uninterrupted 600 ms.
  EXPECT_EQ(played, whole);
}

TEST_F(PositionTest, SystemChannelPausesTheWholeOutput) {
  const int stream = Open(Song("sine1k.mp3"));
  engine.Stream_Play(FSOUND_FREE, stream);
  EXPECT_TRUE(engine.SetPaused(FSOUND_SYSTEMCHANNEL, true));
  EXPECT_TRUE(engine.GetPaused(FSOUND_SYSTEMCHANNEL));
  EXPECT_EQ(Peak(Render(100)), 0.0f);
  // The output was paused before the first render, so the stream's time has not moved.
  EXPECT_EQ(engine.Stream_GetTime(stream), 0);
  engine.SetPaused(FSOUND_SYSTEMCHANNEL, false);
  EXPECT_GT(Peak(Render(100)), 0.3f);
}

TEST_F(PositionTest, StartsBeforeTheSongIsDecodedToTheEnd) {
  const QByteArray image = Song("sine1k.mp3");
  // Opened directly from memory, so playback may begin before the decoder has reached the end.
  const int stream = engine.Stream_Open(image, FSOUND_LOADMEMORY | FSOUND_MPEGACCURATE, 0, int(image.size()));
  ASSERT_NE(stream, 0);
  engine.Stream_Play(FSOUND_FREE, stream);
  // Whatever the decoder has reached, time only moves with what was heard.
  int heard = 0;
  for (int i = 0; i < 2000 && heard < 1000; ++i) {
    const long before = engine.Underruns();
    Render(10);
    // A Render that counted an underrun heard nothing and must not move the time. The short sleep
    // lets the decoder get ahead, and 2000 tries bound the loop.
    if (engine.Underruns() == before)
      heard += 10;
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(engine.Stream_GetTime(stream), heard);
  }
  EXPECT_EQ(heard, 1000);
}

}  // namespace
}  // namespace sound::testing
