// The sound itself: volume, frequency, effects and the spectrum.
#include "EngineTest.h"

namespace sound::testing {
namespace {

using SoundTest = EngineTest;

// The left sample of frame `i` of RampWav: one step up a frame, starting
// again every 50000 frames; the right one is its negative.
int RampAt(int64_t i) { return int(i % 50000) - 25000; }

// A 16-bit stereo WAV image of `frames` frames of the ramp.
QByteArray RampWav(int frames) {
  QByteArray wav;
  const auto put = [&wav](uint32_t value, int bytes) {
    for (int b = 0; b < bytes; ++b) wav.append(char((value >> (8 * b)) & 0xff));
  };
  const uint32_t data = uint32_t(frames) * 4;
  wav.append("RIFF");
  put(36 + data, 4);
  wav.append("WAVEfmt ");
  put(16, 4), put(1, 2), put(2, 2), put(44100, 4), put(44100 * 4, 4), put(4, 2), put(16, 2);
  wav.append("data");
  put(data, 4);
  for (int i = 0; i < frames; ++i) put(uint16_t(RampAt(i)), 2), put(uint16_t(-RampAt(i)), 2);
  return wav;
}

TEST_F(SoundTest, VolumeScalesTheSamples) {
  const int stream = Open(Song("sine1k.mp3"));
  const int channel = engine.Stream_Play(FSOUND_FREE, stream);
  const auto full = Render(300);
  for (int volume : {0, 64, 128, 255}) {
    SCOPED_TRACE(volume);
    engine.SetPaused(channel, true);
    engine.Stream_SetTime(stream, 0);
    EXPECT_TRUE(engine.SetVolume(channel, volume));
    EXPECT_EQ(engine.GetVolume(channel), volume);
    engine.SetPaused(channel, false);
    const auto pcm = Render(300);
    for (size_t i = 0; i < pcm.size(); i += 97) ASSERT_NEAR(pcm[i], full[i] * volume / 255.0f, 1e-6);
  }
  engine.SetVolume(channel, 999);
  EXPECT_EQ(engine.GetVolume(channel), 255);
  engine.SetVolume(channel, -3);
  EXPECT_EQ(engine.GetVolume(channel), 0);
}

TEST_F(SoundTest, FrequencySetsTheSpeed) {
  const int stream = Open(Song("sine1k.mp3"));
  const int channel = engine.Stream_Play(FSOUND_FREE, stream);
  EXPECT_EQ(engine.GetFrequency(channel), 44100);
  for (int frequency : {22050, 33075, 55124, 88200}) {
    SCOPED_TRACE(frequency);
    engine.Stream_SetTime(stream, 200);
    ASSERT_TRUE(engine.SetFrequency(channel, frequency));
    EXPECT_EQ(engine.GetFrequency(channel), frequency);
    Render(10);  // the glide to the new speed
    const int before = engine.Stream_GetTime(stream);
    const auto pcm = Render(500);
    EXPECT_NEAR(engine.Stream_GetTime(stream) - before, 500.0 * frequency / 44100, 1.0);
    EXPECT_NEAR(LeftFrequency(pcm), 1000.0 * frequency / 44100, 10);
  }
}

// A frequency belongs to the channel a stream played on: a new stream on
// the freed channel starts at normal speed, however the last one was pitched.
TEST_F(SoundTest, ANewStreamStartsAtNormalFrequency) {
  const QByteArray song = Song("sine1k.mp3");
  const int first = Open(song);
  const int channel = engine.Stream_Play(FSOUND_FREE, first);
  ASSERT_TRUE(engine.SetFrequency(channel, 22050));
  Render(100);
  ASSERT_EQ(engine.GetFrequency(channel), 22050);
  ASSERT_TRUE(engine.Stream_Close(first));
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    const int next = Open(song);
    const int again = engine.Stream_Play(FSOUND_FREE, next);
    EXPECT_EQ(engine.GetFrequency(again), 44100);
    Render(10);  // past any glide
    const auto pcm = Render(500);
    EXPECT_EQ(engine.Stream_GetTime(next), 510);
    EXPECT_NEAR(LeftFrequency(pcm), 1000.0, 10);
    ASSERT_TRUE(engine.SetFrequency(again, 22050));
    Render(10);
    ASSERT_TRUE(engine.Stream_Stop(next));
    ASSERT_TRUE(engine.Stream_Close(next));
  }
}

// The decoded sound lies in chunks; a song runs on from one to the next,
// frame for frame at normal speed and between frames when pitched. (A WAV
// gives its samples back exactly; only the program's own sounds may be one.)
TEST_F(SoundTest, TheSongRunsOnAcrossTheDecodedChunks) {
  const int stream = Open(RampWav(int(DecodedSong::kChunkFrames) + FramesOf(1000)), SoundKind::ProgramSound);
  const int channel = engine.Stream_Play(FSOUND_FREE, stream);
  for (int frequency : {44100, 30000}) {
    SCOPED_TRACE(frequency);
    // 100 ms before the first chunk ends; a seek starts at the new speed.
    const int startMs = int(DecodedSong::kChunkFrames * 1000 / 44100) - 100;
    engine.Stream_SetTime(stream, startMs);
    engine.SetFrequency(channel, frequency);
    const auto pcm = Render(300);
    const double start = std::llround(startMs * 44.1), speed = frequency / 44100.0;
    ASSERT_GT(start + speed * double(pcm.size() / 2), double(DecodedSong::kChunkFrames) + 100);
    for (size_t k = 0; k < pcm.size() / 2; ++k) {
      // The ramp is a straight line, which the interpolation draws exactly.
      const double at = start + speed * double(k);
      const double left = RampAt(int64_t(at)) + (at - std::floor(at));
      ASSERT_NEAR(pcm[2 * k], left / 32768, 1e-5) << "frame " << k;
      ASSERT_NEAR(pcm[2 * k + 1], -left / 32768, 1e-5) << "frame " << k;
    }
  }
}

TEST_F(SoundTest, FrequencyChangesGlideWithoutClicks) {
  const int stream = Open(Song("sine1k.mp3"));
  const int channel = engine.Stream_Play(FSOUND_FREE, stream);
  std::vector<float> pcm;
  // A jog: the speed swings between a quarter and twice normal every 10 ms.
  for (int block = 0; block < 60; ++block) {
    engine.SetFrequency(channel, block % 2 ? 88200 : 11025);
    const auto part = Render(10);
    pcm.insert(pcm.end(), part.begin(), part.end());
  }
  // A 2 kHz sine at 0.5 moves at most 0.5 * 2 * pi * 2000 / 44100 = 0.14 a sample.
  float step = 0;
  for (size_t i = 2; i < pcm.size(); i += 2) step = std::max(step, std::fabs(pcm[i] - pcm[i - 2]));
  EXPECT_LT(step, 0.16f);
}

TEST_F(SoundTest, EffectsAreSilentAtWetDryZeroAndHeardAboveIt) {
  const int stream = Open(Song("sine1k.mp3"));
  const int channel = engine.Stream_Play(FSOUND_FREE, stream);
  const auto dry = Render(500);
  engine.SetPaused(FSOUND_SYSTEMCHANNEL, true);
  const int flanger = engine.FX_Enable(FSOUND_SYSTEMCHANNEL, FSOUND_FX_FLANGE);
  const int echo = engine.FX_Enable(FSOUND_SYSTEMCHANNEL, FSOUND_FX_ECHO);
  ASSERT_GE(flanger, 0);
  ASSERT_GE(echo, 0);
  ASSERT_NE(flanger, echo);
  EXPECT_TRUE(engine.FX_SetFlanger(flanger, 0, 0, 0, 10, 0, 2, 4));
  EXPECT_TRUE(engine.FX_SetEcho(echo, 0, 0, 1000, 1000, 0));
  EXPECT_FALSE(engine.FX_SetEcho(flanger, 0, 0, 1000, 1000, 0));
  engine.SetPaused(FSOUND_SYSTEMCHANNEL, false);

  auto replay = [&] {
    engine.Stream_SetTime(stream, 0);
    engine.SetPaused(channel, false);
    return Render(500);
  };
  const auto neutral = replay();
  for (size_t i = 0; i < dry.size(); ++i) ASSERT_NEAR(neutral[i], dry[i], 1e-5);

  // The echo of the deck's brake: the sound comes back 100 ms later.
  engine.FX_SetEcho(echo, 50, 50, 100, 100, 0);
  Render(20);
  replay();
  engine.SetPaused(channel, true);
  EXPECT_GT(Peak(Render(150)), 0.05f);

  engine.FX_SetEcho(echo, 0, 0, 1000, 1000, 0);
  Render(2000);
  engine.FX_SetFlanger(flanger, 100, 100, 40, 0, 0, 2, 3);
  Render(20);
  const auto flanged = replay();
  double difference = 0;
  for (size_t i = 0; i < dry.size(); ++i) difference = std::max(difference, double(std::fabs(flanged[i] - dry[i])));
  EXPECT_GT(difference, 0.1);
  EXPECT_LT(Peak(flanged), 2.0f);

  // Values far outside the ranges are clamped, never a crash or a blow-up.
  EXPECT_TRUE(engine.FX_SetFlanger(flanger, 1e9f, -1e9f, 500, NAN, 9, -4, -7));
  EXPECT_TRUE(engine.FX_SetEcho(echo, 1e9f, 1000, 0, 1e9f, 5));
  const auto wild = replay();
  for (float v : wild) ASSERT_TRUE(std::isfinite(v));

  EXPECT_TRUE(engine.FX_Disable(FSOUND_SYSTEMCHANNEL));
  EXPECT_FALSE(engine.FX_SetEcho(echo, 0, 0, 1000, 1000, 0));
  const auto clean = replay();
  EXPECT_EQ(clean, dry);
}

TEST_F(SoundTest, EffectsNeedTheSystemChannelAndItsFlag) {
  EXPECT_EQ(engine.FX_Enable(5, FSOUND_FX_ECHO), -1);
  EXPECT_EQ(engine.FX_Enable(FSOUND_SYSTEMCHANNEL, 9), -1);
  SoundEngine trial;
  trial.SetOutput(SoundEngine::Output::Manual);
  ASSERT_TRUE(trial.Init(44100, 32, FSOUND_INIT_GLOBALFOCUS));
  EXPECT_EQ(trial.FX_Enable(FSOUND_SYSTEMCHANNEL, FSOUND_FX_ECHO), -1);
  EXPECT_EQ(trial.GetError(), FSOUND_ERR_INVALID_PARAM);
}

TEST_F(SoundTest, SpectrumPeaksAtTheSinesFrequency) {
  EXPECT_EQ(engine.DSP_GetSpectrum(), nullptr);  // the FFT unit is off
  ASSERT_TRUE(engine.DSP_SetActive(engine.DSP_GetFFTUnit(), true));
  const int stream = Open(Song("sine1k.mp3"));
  engine.Stream_Play(FSOUND_FREE, stream);
  Render(100);
  const float* spectrum = engine.DSP_GetSpectrum();
  ASSERT_NE(spectrum, nullptr);
  int peak = 0;
  for (int i = 0; i < kSpectrumSize; ++i) {
    ASSERT_GE(spectrum[i], 0.0f);
    ASSERT_LE(spectrum[i], 1.0f);
    if (spectrum[i] > spectrum[peak]) peak = i;
  }
  EXPECT_NEAR(peak, 1000.0 * 1024 / 44100, 1.0);
  engine.Close();
  EXPECT_EQ(engine.DSP_GetSpectrum(), nullptr);
}

}  // namespace
}  // namespace sound::testing
