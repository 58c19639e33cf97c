// Fitting message text: the check and the crop at and around the width,
// the wrap's breaks, and texts beyond the position range.
#include "player/support/PlayerFixture.h"
#include "frame/modVariables.h"
#include "player/ticker/TextFitting.h"

namespace player_test {
namespace {

using namespace player::ticker;

int WidthOf(const QString& text) { return static_cast<int>(MeasureMessage(text)); }

// A width the text measures at least but its first n - 1 characters do not.
int ReachedAt(const QString& text, int n) {
  const float before = MeasureMessage(text.left(n - 1));
  const float at = MeasureMessage(text.left(n));
  const int width = static_cast<int>(std::floor(at));
  EXPECT_GT(static_cast<float>(width), before) << "the font's advances are too fine for this case";
  return width;
}

using FittingTest = PlayerTest;

TEST_F(FittingTest, CheckAndCropTreatTheWidthItselfAsTooWideTheWrapDoesNot) {
  const QString line = "Night Fever - Bee Gees";
  const int exact = static_cast<int>(std::ceil(MeasureMessage(line)));
  struct Case {
    int width;
    bool check;
  };
  for (Case c : {Case{exact - 1, true}, Case{static_cast<int>(MeasureMessage(line)), true}, Case{exact + 1, false},
                 Case{20000, false}}) {
    EXPECT_EQ(CheckMessLineLen(line, c.width), c.check) << c.width;
    EXPECT_EQ(CropMessLine(line, c.width).isEmpty(), !c.check) << c.width;
  }
  EXPECT_EQ(WordWrapMessage(line, exact), line);
}

TEST_F(FittingTest, TheCropEndsAtTheFirstCharacterThatReachesTheWidthWithThreeDots) {
  const QString line = "Somewhere Over The Rainbow";
  struct Case {
    int reachedAt;
    QString expected;
  };
  for (const Case& c : {Case{10, "Somewhe..."}, Case{4, "S..."}, Case{3, "..."}, Case{26, "Somewhere Over The Rain..."}})
    EXPECT_EQ(CropMessLine(line, ReachedAt(line, c.reachedAt)), c.expected) << c.reachedAt;
  // Fewer than three characters: only the characters there are change.
  EXPECT_EQ(CropMessLine(line, ReachedAt(line, 2)), "..");
  EXPECT_EQ(CropMessLine(line, ReachedAt(line, 1)), ".");
  EXPECT_EQ(CropMessLine("", 1000), "");
}

TEST_F(FittingTest, TheWrapBreaksAtTheSpaceBeforeTheCharacterThatMadeTheLineTooWide) {
  const QString three = "alpha beta gamma";
  // Too wide first at the first letter of the third word.
  const int width = static_cast<int>(MeasureMessage("alpha beta g")) - 1;
  ASSERT_LE(MeasureMessage("alpha beta "), static_cast<float>(width));
  EXPECT_EQ(WordWrapMessage(three, width), "alpha beta\rgamma");

  // Existing CR LF pairs stay; every inserted break is a lone CR; the length holds.
  const QString text = "Saved!\r\nFade Time: 10 seconds and a long tail of words to wrap here";
  const QString wrapped = WordWrapMessage(text, 3000);
  EXPECT_EQ(wrapped.size(), text.size());
  EXPECT_TRUE(wrapped.startsWith("Saved!\r\n"));
  EXPECT_GT(wrapped.count('\r'), 1);
  for (const QString& line : QString(wrapped).replace("\r\n", "\r").split('\r'))
    EXPECT_LE(MeasureMessage(line), 3000.0f) << line.toStdString();

  EXPECT_EQ(WordWrapMessage("", 100), "");
  const QString oneWord = "Supercalifragilisticexpialidocious";
  EXPECT_EQ(WordWrapMessage(oneWord, 200), oneWord);
}

TEST_F(FittingTest, AWordWiderThanTheWidthBreaksEverySpaceAroundIt) {
  const QString text = "a b Supercalifragilistic c d";
  const int width = WidthOf("a b Supercali");
  EXPECT_EQ(WordWrapMessage(text, width), "a\rb\rSupercalifragilistic\rc\rd");
}

TEST_F(FittingTest, TextsBeyondThePositionRangeAreReported) {
  const QString huge(40000, 'x');
  EXPECT_EQ(WordWrapMessage(huge, 100), "");
  EXPECT_EQ(CropMessLine(huge, 100), "");
  EXPECT_TRUE(modVariables::sErrorText.contains("WordWrapMessage"));
  EXPECT_TRUE(modVariables::sErrorText.contains("CropMessLine"));
}

TEST_F(FittingTest, ALongMessageWrapsToLinesThatFitTheTicker) {
  QString text;
  for (int i = 0; text.size() < 2000; ++i) text += QStringLiteral("word%1 ").arg(i % 97);
  const QString wrapped = WordWrapMessage(text, 6210);
  EXPECT_EQ(wrapped.size(), text.size());
  const QStringList lines = wrapped.split('\r');
  EXPECT_GT(lines.size(), 10);
  for (const QString& line : lines) {
    EXPECT_LE(MeasureMessage(line), 6210.0f);
    EXPECT_FALSE(line.isEmpty());
  }
}

}  // namespace
}  // namespace player_test
