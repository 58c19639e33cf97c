#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "Signals.h"
#include "platform/sound/fx/Flanger.h"

namespace {

using namespace fx_test;
using sound::fx::Flanger;
using sound::fx::FlangerParameters;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(FlangerTest, WetDryMixZeroLeavesTheSignalAlone) {
  for (const FlangerParameters& p : {FlangerParameters{}, FlangerParameters{0, 100, 99, 10, 1, 4, 0}}) {
    Flanger flanger;
    flanger.SetParameters(p);
    const std::vector<float> input = Noise(Frames(2.0), 11);
    std::vector<float> output = input;
    ProcessInBlocks(flanger, output);
    EXPECT_EQ(output, input) << "depth " << p.Depth;
  }
}

TEST(FlangerTest, BackToWetDryMixZeroIsExactAgainOnceTheGlideEnds) {
  Flanger flanger;
  Settle(flanger, FlangerParameters{50, 80, 40, 2, 0, 2, 3});
  std::vector<float> playing = Noise(Frames(0.5), 1);
  ProcessInBlocks(flanger, playing);
  flanger.SetParameters({0, 80, 40, 2, 0, 2, 3});
  std::vector<float> gliding = Noise(Frames(0.2), 2);
  ProcessInBlocks(flanger, gliding);

  const std::vector<float> input = Noise(Frames(0.5), 3);
  std::vector<float> output = input;
  ProcessInBlocks(flanger, output);
  EXPECT_EQ(output, input);
}

// The level of a 1 kHz sine, in 10 ms steps, through a half-wet flanger.
std::vector<float> LevelsThrough(const FlangerParameters& p, double seconds) {
  Flanger flanger;
  Settle(flanger, p);
  std::vector<float> warmUp = Sine(1000, 0.5f, Frames(0.5));
  ProcessInBlocks(flanger, warmUp);
  std::vector<float> heard = Sine(1000, 0.5f, Frames(seconds), Frames(0.5));
  ProcessInBlocks(flanger, heard);
  return Envelope(heard, 441);
}

// The mean difference between the levels and the levels `lag` steps later.
float MeanChangeOver(const std::vector<float>& levels, int lag) {
  double sum = 0.0;
  for (size_t i = 0; i + lag < levels.size(); ++i) sum += std::fabs(levels[i + lag] - levels[i]);
  return static_cast<float>(sum / static_cast<double>(levels.size() - lag));
}

TEST(FlangerTest, HalfWetTheLevelOfASineRisesAndFallsWithTheOscillator) {
  for (const int waveform : {0, 1}) {
    for (const float hz : {1.0f, 2.5f}) {
      // 1.2 ms: the sweep's two halves pass different notches of 1 kHz.
      const std::vector<float> levels = LevelsThrough({50, 100, 0, hz, waveform, 1.2f, 2}, 3.0);
      const int period = static_cast<int>(std::lround(100 / hz));  // in 10 ms steps
      const auto [low, high] = std::minmax_element(levels.begin(), levels.end());
      SCOPED_TRACE(testing::Message() << hz << " Hz, waveform " << waveform);
      EXPECT_GT(*high, 0.3f);        // a half-scale sine is 0.354 RMS
      EXPECT_LT(*low, 0.5f * *high); // the sweep passes notches
      EXPECT_LT(MeanChangeOver(levels, period), 0.01f);
      EXPECT_GT(MeanChangeOver(levels, period / 2), 0.05f);
    }
  }
}

TEST(FlangerTest, FrequencyZeroHoldsTheSweepStill) {
  const std::vector<float> levels = LevelsThrough({50, 60, 40, 0, 0, 2, 3}, 1.0);
  const auto [low, high] = std::minmax_element(levels.begin(), levels.end());
  EXPECT_LT(*high - *low, 0.005f);
}

// The delay lines are taken a span at a time, spans no longer than the
// shortest delay; cut into blocks of one frame the flanger works frame by
// frame. Both must sound the same: with the oscillator still, exactly; with it
// moving, but for the rounding of where a block starts on the oscillator.
TEST(FlangerTest, TheSoundDoesNotDependOnTheBlockSize) {
  const FlangerParameters cases[] = {
      {30, 30, 40, 0, 0, 2, 3},         // still, the decks' setting
      {100, 0, 99, 0, 0, 0, 2},         // still at the shortest delay, one sample
      {100, 100, -99, 0, 0, 0.05f, 1},  // still, the right delay pinned at one sample
      {100, 100, 99, 0, 1, 4, 3},       // still, the longest delay the lines hold
      {50, 100, 50, 10, 0, 4, 0},       // the fastest, widest sweep
      {50, 30, -50, 0.5f, 1, 2, 3},     // a slow sine sweep
      {50, 100, 50, 10, 1, 0.1f, 4},    // a fast sweep down to one sample
  };
  for (const FlangerParameters& p : cases) {
    SCOPED_TRACE(testing::Message() << p.WetDryMix << ", " << p.Depth << ", " << p.Feedback << ", "
                                    << p.Frequency << ", " << p.Waveform << ", " << p.Delay << ", " << p.Phase);
    Flanger byFrame, byBlock;
    Settle(byFrame, p);
    Settle(byBlock, p);
    std::vector<float> frameWise = Noise(Frames(0.5), 9);
    std::vector<float> blockWise = frameWise;
    ProcessInBlocks(byFrame, frameWise, 1);
    ProcessInBlocks(byBlock, blockWise, 2048);
    const float tolerance = p.Frequency == 0 ? 0.0f : 1e-3f;
    for (size_t i = 0; i < frameWise.size(); ++i)
      ASSERT_NEAR(blockWise[i], frameWise[i], tolerance) << "frame " << i / 2;
  }
}

TEST(FlangerTest, ParametersAreClampedIntoTheirRanges) {
  struct Case {
    FlangerParameters given, expected;
  };
  const Case cases[] = {
      {{kNaN, kNaN, kNaN, kNaN, 0, kNaN, 4}, {0, 0, 0, 10, 0, 2, 4}},
      {{-1, -1, -100, -1, -1, -1, -1}, {0, 0, -99, 0, 0, 0, 0}},
      {{101, 101, 100, 11, 2, 5, 5}, {100, 100, 99, 10, 1, 4, 4}},
      {{kInf, -kInf, kInf, -kInf, 1, kInf, 3}, {100, 0, 99, 0, 1, 4, 3}},
      {{50, 25, -40, 0.5f, 1, 3.5f, 1}, {50, 25, -40, 0.5f, 1, 3.5f, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.given.Clamped(), c.expected);
    Flanger flanger;
    flanger.SetParameters(c.given);
    EXPECT_EQ(flanger.Parameters(), c.expected);
    std::vector<float> buffer = Noise(Frames(0.1), 4);
    ProcessInBlocks(flanger, buffer);
    EXPECT_TRUE(AllFinite(buffer));
  }
}

TEST(FlangerTest, ExtremeFeedbackOnNoiseStaysBoundedForAMinute) {
  for (const FlangerParameters& p : {FlangerParameters{100, 100, 99, 10, 0, 4, 4},
                                     FlangerParameters{100, 100, -99, 10, 1, 0.1f, 0},
                                     FlangerParameters{100, 0, 99, 0, 0, 0, 2}}) {
    Flanger flanger;
    Settle(flanger, p);
    const MinuteOutcome minute = MinuteOfNoise(flanger);
    EXPECT_TRUE(minute.finite);
    // The loop gain is at most 0.99, so nothing can pass 1 / (1 - 0.99).
    EXPECT_LE(minute.peak, 100.0f) << "feedback " << p.Feedback;
  }
}

TEST(FlangerTest, ChangingParametersWhilePlayingMakesNoClick) {
  struct Change {
    FlangerParameters from, to;
  };
  const Change changes[] = {
      {{0, 50, 0, 1, 0, 2, 2}, {100, 50, 0, 1, 0, 2, 2}},
      {{100, 50, 0, 1, 0, 2, 2}, {0, 50, 0, 1, 0, 2, 2}},
      {{50, 0, 0, 1, 0, 2, 2}, {50, 100, 0, 1, 0, 2, 2}},
      {{50, 50, 0, 1, 0, 0.5f, 2}, {50, 50, 0, 1, 0, 4, 2}},
      {{50, 50, 0, 1, 0, 2, 2}, {50, 50, 50, 1, 0, 2, 2}},
      {{50, 80, 0, 0.3f, 0, 2, 2}, {50, 80, 0, 0.3f, 1, 2, 2}},
      {{50, 80, 0, 1, 0, 2, 2}, {50, 80, 0, 1, 0, 2, 4}},
  };
  for (const Change& c : changes) {
    Flanger flanger;
    Settle(flanger, c.from);
    // A 100 Hz sine at half scale moves at most 0.0071 a sample, and little
    // more flanged; a parameter that jumped would step several times that.
    std::vector<float> before = Sine(100, 0.5f, Frames(1.0));
    ProcessInBlocks(flanger, before);
    flanger.SetParameters(c.to);
    std::vector<float> after = Sine(100, 0.5f, Frames(1.0), Frames(1.0));
    ProcessInBlocks(flanger, after);

    before.insert(before.end(), after.begin(), after.end());
    const FlangerParameters& t = c.to;
    EXPECT_LT(MaxStep(before), 0.012f) << "to " << t.WetDryMix << ", " << t.Depth << ", " << t.Feedback << ", "
                                       << t.Frequency << ", " << t.Waveform << ", " << t.Delay << ", " << t.Phase;
  }
}

}  // namespace

namespace {

// At wet 0 the lines take the input alone: turned up after a pause, the
// flanger has nothing left of what played before it (no ringing feedback).
TEST(FlangerTest, TurnedUpFromWetZeroAfterAPauseIsSilent) {
  Flanger flanger;
  Settle(flanger, FlangerParameters{0, 100, 99, 5, 1, 4, 0});
  std::vector<float> old = Noise(Frames(1.0), 5);
  ProcessInBlocks(flanger, old);
  std::vector<float> pause(2 * static_cast<size_t>(Frames(0.02)), 0.0f);
  ProcessInBlocks(flanger, pause);

  flanger.SetParameters({100, 100, 99, 5, 1, 4, 0});
  std::vector<float> after(2 * static_cast<size_t>(Frames(0.5)), 0.0f);
  ProcessInBlocks(flanger, after);
  EXPECT_EQ(Peak(after), 0.0f);
}

}  // namespace
