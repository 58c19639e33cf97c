// The engine's life: initialising on outputs and devices, closing, errors.
#include <QStandardPaths>

#include "EngineTest.h"

namespace sound::testing {
namespace {

using EngineLifeTest = EngineTest;

// SetUp has already initialised the engine, so a second Init fails with FSOUND_ERR_BUSY, and
// SetDriver is refused until Close.
TEST_F(EngineLifeTest, InitTwiceNeedsCloseFirst) {
  EXPECT_FALSE(engine.Init(44100, 32, 4));
  EXPECT_EQ(engine.GetError(), FSOUND_ERR_BUSY);
  EXPECT_FALSE(engine.SetDriver(1));
  engine.Close();
  EXPECT_TRUE(engine.Init(44100, 32, 2));
}

TEST_F(EngineLifeTest, MissingDeviceFailsWithTheInitError) {
  engine.Close();
  ASSERT_TRUE(engine.SetOutput(SoundEngine::Output::Auto));
  // Driver numbers here are the position in OutputDevices() plus one, so size() + 1 names no
  // listed device.
  ASSERT_TRUE(engine.SetDriver(int(SoundEngine::OutputDevices().size()) + 1));
  EXPECT_FALSE(engine.Init(44100, 32, 4));
  EXPECT_EQ(engine.GetError(), FSOUND_ERR_INIT);
  // A stream cannot be opened on an engine whose Init failed, so the handle is 0.
  EXPECT_EQ(engine.Stream_Open(Song("sine1k.mp3"), FSOUND_LOADMEMORY, 0, 0), 0);
  // The FFT unit can still be switched on, as the start-up does.
  EXPECT_TRUE(engine.DSP_SetActive(engine.DSP_GetFFTUnit(), true));
}

TEST_F(EngineLifeTest, SilentOutputKeepsRealTime) {
  engine.Close();
  engine.SetOutput(SoundEngine::Output::Silent);
  ASSERT_TRUE(engine.Init(44100, 32, 4));
  const int stream = Open(Song("sine1k.mp3"));
  engine.Stream_Play(FSOUND_FREE, stream);
  // About 300 ms of wall time passes, so the stream time should land near 300; the 150 to 600
  // window leaves room for thread scheduling.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const int heard = engine.Stream_GetTime(stream);
  EXPECT_GT(heard, 150);
  EXPECT_LT(heard, 600);
  // Rendering by hand belongs to the manual output only.
  EXPECT_EQ(Peak(Render(10)), 0.0f);
}

TEST_F(EngineLifeTest, CloseReleasesStreamsAndEffects) {
  const int stream = Open(Song("sine1k.mp3"));
  const int channel = engine.Stream_Play(FSOUND_FREE, stream);
  engine.FX_Enable(FSOUND_SYSTEMCHANNEL, FSOUND_FX_ECHO);
  // Close drops the stream, its channel and the echo. After a fresh Init the old handles report
  // nothing playing and a time of 0, and FX_Enable returns 0.
  engine.Close();
  ASSERT_TRUE(engine.Init(44100, 32, 4));
  EXPECT_FALSE(engine.IsPlaying(channel));
  EXPECT_EQ(engine.Stream_GetTime(stream), 0);
  EXPECT_EQ(engine.FX_Enable(FSOUND_SYSTEMCHANNEL, FSOUND_FX_FLANGE), 0);
}

TEST_F(EngineLifeTest, ChannelsRunOut) {
  SoundEngine small;
  small.SetOutput(SoundEngine::Output::Manual);
  // A separate engine with only 2 channels, so the third PlayEx finds no free channel and returns
  // -1 with FSOUND_ERR_CHANNEL_ALLOC.
  ASSERT_TRUE(small.Init(44100, 2, 4));
  const QByteArray image = Song("sine1k.mp3");
  int streams[3];
  for (int& s : streams) s = small.Stream_Open(image, FSOUND_LOADMEMORY, 0, 0);
  EXPECT_GT(small.Stream_PlayEx(FSOUND_FREE, streams[0], 0, true), 0);
  EXPECT_GT(small.Stream_PlayEx(FSOUND_FREE, streams[1], 0, true), 0);
  EXPECT_EQ(small.Stream_PlayEx(FSOUND_FREE, streams[2], 0, true), -1);
  EXPECT_EQ(small.GetError(), FSOUND_ERR_CHANNEL_ALLOC);
  // Stopping one frees its channel.
  small.Stream_Stop(streams[0]);
  EXPECT_GT(small.Stream_PlayEx(FSOUND_FREE, streams[2], 0, true), 0);
}

}  // namespace
}  // namespace sound::testing
