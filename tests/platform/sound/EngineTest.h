// The real sound engine on the manual output, with real decoding of the
// committed fixtures: time moves only when a test renders.
#pragma once
#include <QByteArray>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/sound/DecodedSong.h"
#include "platform/sound/SoundEngine.h"
#include "support/VelmoraTest.h"

namespace sound::testing {

inline int FramesOf(int ms) { return int(std::lround(ms * 44.1)); }

class EngineTest : public testing_support::VelmoraTest {
 protected:
  void SetUp() override {
    VelmoraTest::SetUp();
    ASSERT_TRUE(engine.SetOutput(SoundEngine::Output::Manual));
    ASSERT_TRUE(engine.Init(44100, 32, FSOUND_INIT_ENABLESYSTEMCHANNELFX));
  }
  void TearDown() override {
    engine.Close();
    VelmoraTest::TearDown();
  }

  static QByteArray Song(const QString& name) { return ReadFile(Fixture("sound/" + name)); }

  // Opens the image as `kind` and waits until it is decoded to the end, so
  // that a test's rendering never waits for the decoder.
  int Open(const QByteArray& image, SoundKind kind = SoundKind::Song) {
    const int mode = FSOUND_LOADMEMORY | FSOUND_MPEGACCURATE | (kind == SoundKind::ProgramSound ? FSOUND_PROGRAMSOUND : 0);
    const int stream = engine.Stream_Open(image, mode, 0, int(image.size()));
    if (stream) WaitDecoded(image, kind);
    return stream;
  }
  static void WaitDecoded(const QByteArray& image, SoundKind kind = SoundKind::Song) {
    int error = 0;
    auto song = DecodedSong::Of(image, 0, 0, &error, kind);
    while (song && !song->Complete()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  std::vector<float> Render(int ms) { return engine.Render(FramesOf(ms)); }

  static float Peak(const std::vector<float>& pcm, size_t from = 0, size_t to = SIZE_MAX) {
    float peak = 0;
    for (size_t i = from; i < std::min(to, pcm.size()); ++i) peak = std::max(peak, std::fabs(pcm[i]));
    return peak;
  }
  // Rising zero crossings of the left channel per second.
  static double LeftFrequency(const std::vector<float>& pcm) {
    int crossings = 0;
    for (size_t i = 2; i < pcm.size(); i += 2)
      if (pcm[i - 2] < 0 && pcm[i] >= 0) ++crossings;
    return crossings * 44100.0 / double(pcm.size() / 2);
  }

  SoundEngine engine;
};

}  // namespace sound::testing
