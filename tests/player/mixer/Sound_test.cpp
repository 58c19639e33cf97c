// The flanger and the echo as the DJ dials them in with the jog wheel,
// heard in the deck's rendered sound: present when set, gone at 0.
#include "player/mixer/FxTest.h"

#include <chrono>
#include <thread>

namespace player_test {
namespace {

using FxSoundTest = FxTest;

// The deck's sound from `fromMs` for `ms`, as stereo samples. The song is
// decoded behind the deck while it plays; a stretch rendered before the
// decoder got there is silence and counts as an underrun, so it is heard
// again once the decoder is past it.
std::vector<float> Listen(FxTest& t, sound::SoundEngine& engine, qint32 stream, int fromMs, int ms) {
  (void)t;
  for (int tries = 0;; ++tries) {
    engine.Stream_SetTime(stream, fromMs);
    const long underruns = engine.Underruns();
    std::vector<float> samples = engine.Render(ms * 441 / 10);
    if (engine.Underruns() == underruns || tries == 1000) return samples;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

double Energy(const std::vector<float>& samples, size_t from = 0, size_t to = SIZE_MAX) {
  double sum = 0;
  to = std::min(to, samples.size());
  for (size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
  return sum / std::max<size_t>(1, to - from);
}

// How far two renders of the same stretch differ, against the level of the first.
double Difference(const std::vector<float>& a, const std::vector<float>& b, size_t skip) {
  std::vector<float> d(a.size());
  for (size_t i = 0; i < a.size(); ++i) d[i] = a[i] - b[i];
  return Energy(d, skip) / std::max(1e-12, Energy(a, skip));
}

TEST_F(FxSoundTest, FlangerIsHeardWhenSetAndGoneAtZero) {
  LoadDeck(1);
  Play(1);
  const auto dry = Listen(*this, Engine(1), Stream(1), 500, 300);
  ChooseEffect(1, 1);
  Turn(1, 100);
  ASSERT_EQ(Readout(0), "100%");
  const auto wet = Listen(*this, Engine(1), Stream(1), 500, 300);
  EXPECT_GT(Difference(dry, wet, 4410), 0.05);
  Turn(1, -100);
  ASSERT_EQ(Readout(0), "0%");
  Listen(*this, Engine(1), Stream(1), 0, 100);  // the effect settles
  const auto again = Listen(*this, Engine(1), Stream(1), 500, 300);
  EXPECT_LT(Difference(dry, again, 4410), 1e-4);
}

TEST_F(FxSoundTest, EchoRepeatsABurstASecondLater) {
  // clicks.mp3: silence with bursts at 500 ms and 1250 ms.
  LoadDeck(2, "clicks.mp3");
  Play(2);
  const auto quiet = Listen(*this, Engine(2), Stream(2), 0, 1700);
  const size_t from = 1480 * 441 / 10 * 2, to = 1560 * 441 / 10 * 2;  // around 1500 ms, stereo
  const double silence = Energy(quiet, from, to);
  ChooseEffect(2, 2);
  Turn(2, 100);
  ASSERT_EQ(Readout(13), "100%");
  const auto echoed = Listen(*this, Engine(2), Stream(2), 0, 1700);
  EXPECT_GT(Energy(echoed, from, to), 100 * silence + 1e-4);
  Turn(2, -100);
  ASSERT_EQ(Readout(13), "0%");
  const auto again = Listen(*this, Engine(2), Stream(2), 0, 1700);
  EXPECT_LT(Energy(again, from, to), silence + 1e-6);
}

}  // namespace
}  // namespace player_test
