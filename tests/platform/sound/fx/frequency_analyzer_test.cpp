/*
 * Checks the spectrum analyzer from outside. Stereo blocks go in through Push, and GetSpectrum
 * copies out kBins magnitudes; the fixture switches the analyzer on before each test. The tests
 * put sines on known bins and push blocks from a second thread while reading. They also compare
 * every bin of windowed noise against a transform worked out directly. Together these pin down the
 * scale (1.0 for a full-scale sine on a bin), the mono mix and the clamp to the range 0 to 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>

#include "Signals.h"
#include "platform/sound/fx/FrequencyAnalyzer.h"

namespace {

using namespace fx_test;
using sound::fx::FrequencyAnalyzer;
using Spectrum = std::array<float, FrequencyAnalyzer::kBins>;

class FrequencyAnalyzerTest : public ::testing::Test {
 protected:
  // Active from the start, so every test but the inactive one gathers what it pushes.
  void SetUp() override { analyzer.SetActive(true); }

  // Pushes in callback-sized blocks, as the engine does.
  void Push(const std::vector<float>& buffer) {
    // The buffer is interleaved stereo, two floats a frame, so frames is half its size. Blocks of
    // 441 frames are 10 ms at 44100 Hz, and the last block takes what is left: 4096 frames go as
    // nine blocks of 441 and one of 127.
    const int frames = static_cast<int>(buffer.size() / 2);
    for (int at = 0; at < frames; at += 441) analyzer.Push(buffer.data() + 2 * at, std::min(441, frames - at));
  }

  Spectrum Read() {
    Spectrum s;
    analyzer.GetSpectrum(s.data());
    return s;
  }

  // Index of the first largest value; a spectrum of all zeros gives 0.
  static int Loudest(const Spectrum& s) { return static_cast<int>(std::max_element(s.begin(), s.end()) - s.begin()); }

  FrequencyAnalyzer analyzer;
};

// Value k is k * 44100 / 1024 Hz: 1 kHz is value 23 (990.5 Hz).
TEST_F(FrequencyAnalyzerTest, AOneKilohertzSinePeaksAtItsValue) {
  Push(Sine(1000, 1.0f, 4096));
  const Spectrum s = Read();
  EXPECT_EQ(Loudest(s), 23);
  EXPECT_GT(s[23], 0.8f);
  EXPECT_LT(s[100], 0.01f);
}

TEST_F(FrequencyAnalyzerTest, AFullScaleSineOnABinGivesOne) {
  // 32 * 44100 / 1024 = 1378.125 Hz lies exactly on bin 32, so nothing leaks into other bins and
  // the scaled peak equals the sine's amplitude, 1.
  Push(Sine(32 * 44100.0 / 1024, 1.0f, 4096));
  const Spectrum s = Read();
  EXPECT_EQ(Loudest(s), 32);
  EXPECT_NEAR(s[32], 1.0f, 0.01f);
}

TEST_F(FrequencyAnalyzerTest, ShowsTheLatestSamples) {
  Push(Sine(1000, 1.0f, 4096));
  // The 1024 frames pushed last fill the whole transform, so the older 1 kHz tone must be gone;
  // 5000 * 1024 / 44100 = 116.1 falls in bin 116.
  Push(Sine(5000, 0.5f, 1024));
  const Spectrum s = Read();
  EXPECT_EQ(Loudest(s), 116);  // 5000 Hz
  EXPECT_LT(s[23], 0.01f);
}

TEST_F(FrequencyAnalyzerTest, ABlockLongerThanTheTransformShowsItsEnd) {
  std::vector<float> block = Sine(5000, 0.5f, 3072);
  const std::vector<float> end = Sine(1000, 1.0f, 1024);
  block.insert(block.end(), end.begin(), end.end());
  // One Push of 4096 frames, more than the transform holds: only its last 1024 frames, the 1 kHz
  // tone, may show.
  analyzer.Push(block.data(), 4096);
  const Spectrum s = Read();
  EXPECT_EQ(Loudest(s), 23);
  EXPECT_LT(s[116], 0.01f);
}

TEST_F(FrequencyAnalyzerTest, ReadingAgainWithNothingNewGivesTheSamePicture) {
  Push(Sine(1000, 1.0f, 4096));
  const Spectrum first = Read();
  // Reading does not change the picture, and the next push is seen on the next read.
  EXPECT_EQ(Read(), first);
  EXPECT_EQ(Read(), first);
  Push(Sine(5000, 0.5f, 1024));
  EXPECT_EQ(Loudest(Read()), 116);
  EXPECT_EQ(Loudest(Read()), 116);
}

// The callback pushes while the GUI reads: every picture is of one whole
// block, never of two blocks at once.
TEST_F(FrequencyAnalyzerTest, ReadsWhilePushingSeeWholeBlocks) {
  // Each Push is one whole 1024-frame block of a single tone, so a picture mixing two blocks would
  // show both bin 23 and bin 116 above 0.01.
  const std::vector<float> low = Sine(1000, 1.0f, 1024), high = Sine(5000, 1.0f, 1024);
  std::atomic<bool> stop{false};
  std::thread callback([&] {
    for (int block = 0; !stop.load(); ++block) analyzer.Push((block % 2 ? high : low).data(), 1024);
  });
  for (int i = 0; i < 2000; ++i) {
    const Spectrum s = Read();
    const int loudest = Loudest(s);
    // Reads before the callback's first push come back all zero.
    if (s[loudest] == 0.0f) continue;  // nothing pushed yet
    ASSERT_TRUE(loudest == 23 || loudest == 116) << loudest;
    ASSERT_LT(s[loudest == 23 ? 116 : 23], 0.01f) << "read " << i;
  }
  stop = true;
  callback.join();
}

TEST_F(FrequencyAnalyzerTest, SilenceGivesZeros) {
  Push(Sine(1000, 1.0f, 4096));
  // 1024 frames of zeros fill the transform after the tone, so every bin must be exactly zero.
  Push(std::vector<float>(2 * 1024, 0.0f));
  const Spectrum s = Read();
  EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return v == 0.0f; }));
}

TEST_F(FrequencyAnalyzerTest, InactiveGivesZerosAndGathersNothing) {
  FrequencyAnalyzer fresh;
  Spectrum s;
  fresh.GetSpectrum(s.data());
  EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return v == 0.0f; }));

  // Switching off after a tone was pushed must still read zeros, not the tone.
  Push(Sine(1000, 1.0f, 4096));
  analyzer.SetActive(false);
  s = Read();
  EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return v == 0.0f; }));
  EXPECT_FALSE(analyzer.IsActive());
}

TEST_F(FrequencyAnalyzerTest, ValuesStayWithinZeroAndOne) {
  // A full-scale square wave's fundamental is 4/pi above full scale.
  std::vector<float> square = Sine(441, 1.0f, 4096);
  // Squared, the fundamental would come out near 1.27, so a maximum of exactly 1.0 shows the
  // clamp.
  for (float& v : square) v = v >= 0 ? 1.0f : -1.0f;
  Push(square);
  Spectrum s = Read();
  EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return v >= 0.0f && v <= 1.0f; }));
  EXPECT_EQ(*std::max_element(s.begin(), s.end()), 1.0f);

  // Noise is checked for range only.
  Push(Noise(4096, 5));
  s = Read();
  EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return v >= 0.0f && v <= 1.0f; }));
}

TEST_F(FrequencyAnalyzerTest, HearsTheMonoMixOfBothChannels) {
  std::vector<float> leftOnly = Sine(32 * 44100.0 / 1024, 1.0f, 4096);
  for (size_t i = 1; i < leftOnly.size(); i += 2) leftOnly[i] = 0.0f;
  Push(leftOnly);
  EXPECT_NEAR(Read()[32], 0.5f, 0.01f);
}

// Every value, not just a peak: noise has sound in every bin, so a bin
// taken from the wrong place, a twiddle of the wrong sign or the last bins
// of a pass left out shows against the transform worked out directly.
TEST_F(FrequencyAnalyzerTest, EachValueIsTheMagnitudeOfItsBin) {
  const int points = FrequencyAnalyzer::kPoints;
  // Both amplitudes keep every expected value below 1, so the clamp cannot hide a wrong bin; the
  // 1e-4 relative tolerance covers float rounding.
  for (const float amplitude : {0.01f, 0.002f}) {
    SCOPED_TRACE(amplitude);
    std::vector<float> noise = Noise(points, 7);
    for (float& v : noise) v *= amplitude;
    Push(noise);
    const Spectrum s = Read();
    for (int k = 0; k < FrequencyAnalyzer::kBins; ++k) {
      double re = 0.0, im = 0.0;
      for (int j = 0; j < points; ++j) {
        // Hann window, the mean of left and right, then the DFT of bin k scaled by 4/N. A
        // full-scale sine on a bin gives N/2 from the DFT, halved by the window's mean of 0.5,
        // times 4/N: 1.
        const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * j / points);
        const double mono = 0.5 * (double(noise[2 * j]) + double(noise[2 * j + 1]));
        re += window * mono * std::cos(2 * std::numbers::pi * k * j / points);
        im -= window * mono * std::sin(2 * std::numbers::pi * k * j / points);
      }
      const double expected = std::hypot(re, im) * 4 / points;
      ASSERT_LT(expected, 1.0) << "bin " << k;  // nothing clipped at 1
      ASSERT_NEAR(s[size_t(k)], expected, 1e-6 + 1e-4 * expected) << "bin " << k;
    }
  }
}

}  // namespace
