// The knobs' steps and rounding.
#include <gtest/gtest.h>

#include "audio/VolumeSteps.h"

namespace {

using audio::Drag;

// Tests cover the pure step and label functions the knobs use. Each row pairs one of the three
// output knob objects with a starting volume and a drag direction. The row then checks Step's new
// volume and the label that OutputPercent makes from Level of the starting volume. The master knob
// has its own free functions for stepping, picture and the two captions, and DragDirection turns
// two positions into Up, Down or Still.
struct OutputCase {
  const char* knob;
  const audio::OutputKnob& steps;
  int volume;
  Drag drag;
  int after;
  const char* label;  // shows the level before the step
};

TEST(OutputKnob, StepsAndLabels) {
  // Outputs step by 5, stay within 0 to 255, and jump to 255 when close to it. On deck 1, 249 goes
  // to 255 but 248 to 253; on deck 2, 249 goes to 254 and 250 to 255. On the headphones, 12 falls
  // to 0 but 13 to 8, and 238 rises to 255 but 237 to 242.
  const OutputCase cases[] = {
      {"deck 1", audio::kDeck1Knob, 100, Drag::Up, 105, "40%"},
      {"deck 1", audio::kDeck1Knob, 100, Drag::Down, 95, "40%"},
      {"deck 1", audio::kDeck1Knob, 100, Drag::Still, 100, "40%"},
      {"deck 1", audio::kDeck1Knob, 249, Drag::Up, 255, "100%"},
      {"deck 1", audio::kDeck1Knob, 248, Drag::Up, 253, "99%"},
      {"deck 1", audio::kDeck1Knob, 5, Drag::Down, 0, "2%"},
      {"deck 1", audio::kDeck1Knob, 0, Drag::Down, 0, "0%"},
      {"deck 1", audio::kDeck1Knob, 253, Drag::Up, 255, "100%"},
      {"deck 1", audio::kDeck1Knob, 255, Drag::Still, 255, "100%"},
      {"deck 2", audio::kDeck2Knob, 249, Drag::Up, 254, "100%"},
      {"deck 2", audio::kDeck2Knob, 254, Drag::Up, 255, "100%"},
      {"deck 2", audio::kDeck2Knob, 250, Drag::Up, 255, "100%"},
      {"deck 2", audio::kDeck2Knob, 7, Drag::Down, 2, "3%"},
      {"deck 2", audio::kDeck2Knob, 2, Drag::Down, 0, "1%"},
      {"deck 2", audio::kDeck2Knob, 128, Drag::Up, 133, "51%"},
      {"headphones", audio::kHeadphoneKnob, 10, Drag::Down, 0, "0%"},
      {"headphones", audio::kHeadphoneKnob, 12, Drag::Down, 0, "0%"},
      {"headphones", audio::kHeadphoneKnob, 13, Drag::Down, 8, "10%"},
      {"headphones", audio::kHeadphoneKnob, 240, Drag::Up, 255, "100%"},
      {"headphones", audio::kHeadphoneKnob, 238, Drag::Up, 255, "100%"},
      {"headphones", audio::kHeadphoneKnob, 237, Drag::Up, 242, "90%"},
      {"headphones", audio::kHeadphoneKnob, 128, Drag::Down, 123, "50%"},
  };
  for (const OutputCase& c : cases) {
    SCOPED_TRACE(std::string(c.knob) + " at " + std::to_string(c.volume));
    EXPECT_EQ(c.steps.Step(c.volume, c.drag), c.after);
    EXPECT_EQ(audio::OutputPercent(c.steps.Level(c.volume)), QString::fromLatin1(c.label));
  }
}

TEST(OutputKnob, PicturesFollowTheVolume) {
  // Picture 1 covers volumes 0 to 12 and picture 11 covers 238 to 255; the steps in between
  // include 13 as 2, 128 as 6 and 237 as 10.
  const std::pair<int, int> cases[] = {{0, 1}, {12, 1}, {13, 2}, {128, 6}, {237, 10}, {238, 11}, {255, 11}};
  for (auto [volume, picture] : cases) EXPECT_EQ(audio::OutputPicture(volume), picture) << volume;
}

// The level is multiplied by ten and rounded, so 5.12 gives 51, and anything above 100, such as
// 10.2, shows as "100%".
TEST(OutputKnob, LabelRoundsTheLevelAndStopsAt100) {
  EXPECT_EQ(audio::OutputPercent(5.1), "51%");
  EXPECT_EQ(audio::OutputPercent(5.12), "51%");
  EXPECT_EQ(audio::OutputPercent(10.2), "100%");
}

// The master's steps, and what both windows show of it: the picture and,
// while dragged, the percentage (to one decimal, then whole, halves up) or,
// when loaded, the tens.
TEST(MasterKnob, StepsPicturesAndLabels) {
  struct Case {
    int value;
    Drag drag;
    int steps;
    int after;
    int picture;
    const char* dragged;
    const char* loaded;
  };
  // Steps of 1000 stay within 0 to 65535, and a start of -1 stepping up gives 999. While dragging,
  // 9476 is 14.46%, which rounds to 14.5 and then to "15%". At load it shows in tens: "10%" for
  // 9476, and 37042 (56.5%) shows as "60%".
  const Case cases[] = {
      {32768, Drag::Up, 1, 33768, 6, "52%", "50%"},    {32768, Drag::Down, 1, 31768, 6, "49%", "50%"},
      {64600, Drag::Up, 1, 65535, 11, "100%", "100%"}, {700, Drag::Down, 1, 0, 1, "0%", "0%"},
      {8476, Drag::Up, 1, 9476, 2, "15%", "10%"},      {36042, Drag::Up, 1, 37042, 7, "57%", "60%"},
      {34732, Drag::Still, 1, 34732, 6, "53%", "50%"}, {0, Drag::Up, 70, 65535, 11, "100%", "100%"},
      {40000, Drag::Down, 30, 10000, 3, "15%", "20%"}, {-1, Drag::Up, 1, 999, 1, "2%", "0%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(audio::MasterStep(c.value, c.drag, c.steps), c.after);
    EXPECT_EQ(audio::MasterKnobPicture(c.after), c.picture);
    EXPECT_EQ(audio::MasterStepLabel(c.after), QString::fromLatin1(c.dragged));
    EXPECT_EQ(audio::MasterLoadLabel(c.after), QString::fromLatin1(c.loaded));
  }
}

// A larger y than the last position counts as Down, a smaller one as Up.
TEST(DragDirection, ComparesWithTheLastPosition) {
  EXPECT_EQ(audio::DragDirection(101.0, 100.0), Drag::Down);
  EXPECT_EQ(audio::DragDirection(99.0, 100.0), Drag::Up);
  EXPECT_EQ(audio::DragDirection(100.0, 100.0), Drag::Still);
}

}  // namespace
