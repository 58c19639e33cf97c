#include <gtest/gtest.h>

#include <limits>

#include "Signals.h"
#include "platform/sound/fx/Echo.h"

namespace {

using namespace fx_test;
using sound::fx::Echo;
using sound::fx::EchoParameters;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(EchoTest, WetDryMixZeroLeavesTheSignalAlone) {
  for (const EchoParameters& p : {EchoParameters{}, EchoParameters{0, 100, 1, 2000, 1}}) {
    Echo echo;
    echo.SetParameters(p);
    const std::vector<float> input = Noise(Frames(2.5), 7);
    std::vector<float> output = input;
    ProcessInBlocks(echo, output);
    EXPECT_EQ(output, input) << "feedback " << p.Feedback;
  }
}

TEST(EchoTest, BackToWetDryMixZeroIsExactAgainOnceTheGlideEnds) {
  Echo echo;
  Settle(echo, EchoParameters{50, 50, 20, 30, 0});
  std::vector<float> playing = Noise(Frames(0.5), 1);
  ProcessInBlocks(echo, playing);
  echo.SetParameters({0, 50, 20, 30, 0});
  std::vector<float> gliding = Noise(Frames(0.2), 2);
  ProcessInBlocks(echo, gliding);

  const std::vector<float> input = Noise(Frames(0.5), 3);
  std::vector<float> output = input;
  ProcessInBlocks(echo, output);
  EXPECT_EQ(output, input);
}

struct Tap {
  int frame;
  int channel;  // 0 left, 1 right
  float value;
};

// A left-only impulse through a fully wet echo: only the taps are heard.
void ExpectEchoes(const EchoParameters& p, const std::vector<Tap>& taps) {
  Echo echo;
  Settle(echo, p);
  std::vector<float> buffer(2 * static_cast<size_t>(Frames(1.0)), 0.0f);
  buffer[0] = 1.0f;
  ProcessInBlocks(echo, buffer);

  std::vector<float> expected(buffer.size(), 0.0f);
  for (const Tap& t : taps) expected[2 * t.frame + t.channel] = t.value;
  for (size_t i = 0; i < buffer.size(); ++i)
    ASSERT_NEAR(buffer[i], expected[i], 1e-6) << "frame " << i / 2 << (i % 2 ? " right" : " left");
}

TEST(EchoTest, AnImpulseEchoesAfterItsChannelsDelayDecayingByTheFeedback) {
  // 100 ms is 4410 frames; each echo is half the one before.
  ExpectEchoes({100, 50, 100, 150, 0}, {{4410, 0, 1.0f}, {8820, 0, 0.5f}, {13230, 0, 0.25f},
                                        {17640, 0, 0.125f}, {22050, 0, 0.0625f}, {26460, 0, 0.03125f},
                                        {30870, 0, 0.015625f}, {35280, 0, 0.0078125f}, {39690, 0, 0.00390625f}});
  ExpectEchoes({100, 0, 250, 10, 0}, {{11025, 0, 1.0f}});
}

TEST(EchoTest, PanDelaySendsEachEchoToTheOtherChannel) {
  // Left 100 ms (4410 frames), right 150 ms (6615 frames), alternating.
  ExpectEchoes({100, 50, 100, 150, 1}, {{4410, 0, 1.0f}, {11025, 1, 0.5f}, {15435, 0, 0.25f},
                                        {22050, 1, 0.125f}, {26460, 0, 0.0625f}, {33075, 1, 0.03125f},
                                        {37485, 0, 0.015625f}});
}

TEST(EchoTest, HalfWetMixesTheDryAndTheEcho) {
  Echo echo;
  Settle(echo, EchoParameters{50, 0, 10, 10, 0});
  std::vector<float> buffer(2 * 1000, 0.0f);
  buffer[0] = buffer[1] = 1.0f;
  ProcessInBlocks(echo, buffer);
  EXPECT_FLOAT_EQ(buffer[0], 0.5f);
  EXPECT_FLOAT_EQ(buffer[2 * 441], 0.5f);
  EXPECT_FLOAT_EQ(buffer[2 * 441 + 1], 0.5f);
}

TEST(EchoTest, ParametersAreClampedIntoTheirRanges) {
  struct Case {
    EchoParameters given, expected;
  };
  const Case cases[] = {
      {{kNaN, kNaN, kNaN, kNaN, 0}, {0, 0, 1000, 1000, 0}},
      {{-5, -1, 0, -30, -3}, {0, 0, 1, 1, 0}},
      {{150, 250, 5000, 2001, 7}, {100, 100, 2000, 2000, 1}},
      {{kInf, -kInf, kInf, -kInf, 1}, {100, 0, 2000, 1, 1}},
      {{37.5, 50, 1000, 333.3f, 1}, {37.5, 50, 1000, 333.3f, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.given.Clamped(), c.expected);
    Echo echo;
    echo.SetParameters(c.given);
    EXPECT_EQ(echo.Parameters(), c.expected);
    std::vector<float> buffer = Noise(Frames(0.1), 4);
    ProcessInBlocks(echo, buffer);
    EXPECT_TRUE(AllFinite(buffer));
  }
}

TEST(EchoTest, FullFeedbackOnNoiseStaysBoundedForAMinute) {
  for (const EchoParameters& p :
       {EchoParameters{100, 100, 1, 1, 0}, EchoParameters{100, 99, 1, 1.5f, 1}, EchoParameters{100, 100, 2000, 1700, 1}}) {
    Echo echo;
    Settle(echo, p);
    const MinuteOutcome minute = MinuteOfNoise(echo);
    EXPECT_TRUE(minute.finite);
    // The loop gain is at most 0.99, so nothing can pass 1 / (1 - 0.99).
    EXPECT_LE(minute.peak, 100.0f) << "left delay " << p.LeftDelay;
  }
}

TEST(EchoTest, ChangingParametersWhilePlayingMakesNoClick) {
  struct Change {
    EchoParameters from, to;
  };
  const Change changes[] = {
      {{0, 0, 300, 300, 0}, {100, 0, 300, 300, 0}},
      {{100, 50, 300, 300, 0}, {0, 50, 300, 300, 0}},
      {{100, 0, 1000, 1000, 0}, {100, 0, 300, 1700, 0}},
      {{50, 0, 300, 450, 0}, {50, 90, 300, 450, 0}},
      {{50, 50, 300, 450, 0}, {50, 50, 300, 450, 1}},
  };
  for (const Change& c : changes) {
    Echo echo;
    Settle(echo, c.from);
    // A 97.5 Hz sine at half scale moves at most 0.0069 a sample, and little
    // more with its echoes (no delay here is a whole number of its periods);
    // a parameter that jumped would step several times that.
    std::vector<float> before = Sine(97.5, 0.5f, Frames(2.0));
    ProcessInBlocks(echo, before);
    echo.SetParameters(c.to);
    std::vector<float> after = Sine(97.5, 0.5f, Frames(2.0), Frames(2.0));
    ProcessInBlocks(echo, after);

    before.insert(before.end(), after.begin(), after.end());
    EXPECT_LT(MaxStep(before), 0.012f) << "to wet " << c.to.WetDryMix << ", feedback " << c.to.Feedback
                                       << ", delays " << c.to.LeftDelay << "/" << c.to.RightDelay
                                       << ", pan " << c.to.PanDelay;
  }
}

// An echo's lines may lie in memory an earlier echo used: a new echo still
// starts from silence.
TEST(EchoTest, ANewEchoHasNothingOfAnEarlierOne) {
  {
    Echo earlier;
    Settle(earlier, EchoParameters{100, 100, 2000, 2000, 0});
    std::vector<float> loud = Noise(Frames(2.0), 7);
    ProcessInBlocks(earlier, loud);
  }
  Echo echo;
  Settle(echo, EchoParameters{100, 100, 1, 2000, 0});
  std::vector<float> after(2 * static_cast<size_t>(Frames(2.5)), 0.0f);
  ProcessInBlocks(echo, after);
  EXPECT_EQ(Peak(after), 0.0f);
}

TEST(EchoTest, ClearSilencesTheEchoesStillUnderWay) {
  Echo echo;
  Settle(echo, EchoParameters{100, 50, 10, 10, 0});
  std::vector<float> impulse(2 * 100, 0.0f);
  impulse[0] = impulse[1] = 1.0f;
  ProcessInBlocks(echo, impulse);
  echo.Clear();
  std::vector<float> after(2 * static_cast<size_t>(Frames(0.5)), 0.0f);
  ProcessInBlocks(echo, after);
  EXPECT_EQ(Peak(after), 0.0f);
}

}  // namespace

namespace {

// At wet 0 the lines take the input alone: turned up, the echo repeats what
// played just before, and nothing from before the last delay's worth.
TEST(EchoTest, TurnedUpFromWetZeroEchoesWhatJustPlayedAndNothingOlder) {
  Echo echo;
  Settle(echo, EchoParameters{0, 50, 100, 100, 0});
  std::vector<float> old = Noise(Frames(1.0), 5);
  ProcessInBlocks(echo, old);
  std::vector<float> pause(2 * static_cast<size_t>(Frames(0.3)), 0.0f);
  ProcessInBlocks(echo, pause);
  std::vector<float> impulse(2 * 100, 0.0f);
  impulse[0] = impulse[1] = 1.0f;
  const std::vector<float> heard = impulse;
  ProcessInBlocks(echo, impulse);
  EXPECT_EQ(impulse, heard);

  echo.SetParameters({100, 50, 100, 100, 0});
  std::vector<float> after(2 * static_cast<size_t>(Frames(0.5)), 0.0f);
  ProcessInBlocks(echo, after);
  std::vector<float> expected(after.size(), 0.0f);
  // The impulse was 100 frames before `after`; 4410 frames is 100 ms, each
  // echo half the one before.
  float value = 1.0f;
  for (size_t frame = 4310; 2 * frame < after.size(); frame += 4410, value /= 2)
    expected[2 * frame] = expected[2 * frame + 1] = value;
  for (size_t i = 0; i < after.size(); ++i) ASSERT_NEAR(after[i], expected[i], 1e-6) << "frame " << i / 2;
}

}  // namespace
