/*
 * Tests frame's time helpers: SecondsToTime writes mm:ss.t, TimeToSeconds reads minutes and
 * seconds back, SecondsToTimeLong writes a day-based form, and Time::FormatElapsedTime returns
 * text or a number by unit. Errors go to the error reporter, whose text lands in
 * modVariables::sErrorText, so each test checks that text is empty for good input or names the
 * error number and the function for bad input.
 */
#include "frame/TimeFormat.h"

#include "frame/ErrorReporter.h"
#include "frame/modVariables.h"
#include "support/VelmoraTest.h"

namespace {

class TimeFormatTest : public testing_support::VelmoraTest {
 protected:
  // Each test starts with trapping on and the JUSTLOG profile, so errors are checked through
  // sErrorText and not as exceptions.
  void SetUp() override {
    VelmoraTest::SetUp();
    modErrorHandling::bErrorTrapping = true;
    modErrorHandling::sErrorProfile = "JUSTLOG";
  }
};

TEST_F(TimeFormatTest, SecondsToTimeCutsTheTenthsAndDropsTheSign) {
  // Worked cases: 65.97 is 1 min 5 s with the tenth 9 cut, not rounded; -5.25 reads like 5.25;
  // 6000.3 is 100 minutes, so the minute field grows past two digits; 1966079.9 is 32767 * 60 +
  // 59.9, the largest minute count accepted here.
  const std::pair<double, const char*> cases[] = {
      {0, "00:00.0"},       {5.25, "00:05.2"},   {65.97, "01:05.9"},  {600, "10:00.0"},
      {3725.5, "62:05.5"},  {59.99, "00:59.9"},  {-5.25, "00:05.2"},  {6000.3, "100:00.3"},
      {1234567.5, "20576:07.5"}, {1966079.9, "32767:59.9"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(frame::SecondsToTime(seconds), text) << seconds;
  EXPECT_TRUE(modVariables::sErrorText.isEmpty());
}

TEST_F(TimeFormatTest, TinyValuesTakeTheirTenthsFromThePlainDecimalForm) {
  // Written with an exponent these would show the first significant digit as
  // the tenths ("1.5e-05" -> 5).
  const std::pair<double, const char*> cases[] = {
      {0.000015, "00:00.0"}, {-0.000015, "00:00.0"}, {0.00001, "00:00.0"},  {9.9e-5, "00:00.0"},
      {1.25e-7, "00:00.0"},  {0.05, "00:00.0"},      {0.5, "00:00.5"},      {1e-300, "00:00.0"},
      {-0.0001, "00:00.0"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(frame::SecondsToTime(seconds), text) << seconds;
  EXPECT_TRUE(modVariables::sErrorText.isEmpty());
  // The remainder of the elapsed time is written the same plain way.
  EXPECT_EQ(Time::FormatElapsedTime(0.000015, 0, true, true, ""), QVariant("0.000015 sec"));
  // Without breakdown the words form ends in "seconds." and keeps the minus sign, unlike
  // SecondsToTime.
  EXPECT_EQ(Time::FormatElapsedTime(-2.5e-6, 0, false, true, ""), QVariant("-0.0000025 seconds."));
}

TEST_F(TimeFormatTest, MinutesPast32767AreAnOverflow) {
  // Ignored by the reporter: the minutes stay 0. The "." of 12345678.9 is
  // past the eighth character, so the tenths read 0.
  EXPECT_EQ(frame::SecondsToTime(12345678.9), "00:18.0");
  EXPECT_TRUE(modVariables::sErrorText.contains("ERROR NUM:6,"));
  EXPECT_TRUE(modVariables::sErrorText.contains("in SecondsToTime function."));
}

TEST_F(TimeFormatTest, TimeToSecondsReadsTheMinutesUpToTheColon) {
  // Only minutes and whole seconds count: "3:45.2" is 3 * 60 + 45 = 225 and the tenth is dropped.
  // "ab:cd" and "" give 0 without touching sErrorText.
  const std::pair<const char*, int> cases[] = {
      {"03:45.2", 225}, {"3:45.2", 225}, {"00:00.0", 0}, {"100:00.3", 6000},
      {"62:05.5", 3725}, {"ab:cd", 0},   {"", 0},
  };
  for (const auto& [text, seconds] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(frame::TimeToSeconds(text), seconds);
  }
  EXPECT_TRUE(modVariables::sErrorText.isEmpty());
}

TEST_F(TimeFormatTest, SecondsThatAreNotANumberGoToTheReporter) {
  // Unlike "ab:cd", a bad seconds part after valid minutes reaches the reporter as error 13.
  EXPECT_EQ(frame::TimeToSeconds("03:x5.2"), 0);
  EXPECT_TRUE(modVariables::sErrorText.contains("ERROR NUM:13,"));
  EXPECT_TRUE(modVariables::sErrorText.contains("in TimeToSeconds function."));
}

TEST_F(TimeFormatTest, SecondsToTimeLongCountsFromTheZeroDate) {
  // The cases read as hours: 25.25 is one day and 1 h 15 min on, so the first field moves from 30
  // to 31.
  EXPECT_EQ(frame::SecondsToTimeLong(0), "30:00:00:00");
  EXPECT_EQ(frame::SecondsToTimeLong(1.5), "30:01:30:00");
  EXPECT_EQ(frame::SecondsToTimeLong(25.25), "31:01:15:00");
}

// `unit` picks the largest unit used, `breakdown` splits into parts, `words` chooses labelled text
// over a bare number, and `separator` joins the parts when words are off.
struct ElapsedCase {
  double seconds;
  int unit;
  bool breakdown, words;
  const char* separator;
  QVariant expected;
};

TEST_F(TimeFormatTest, FormatElapsedTimeTable) {
  const double day = 86400;
  // Traced: 3725 s is 1 h 2 min 5 s; without breakdown unit 1 gives 62 minutes and unit 2 a qint64
  // 1. 365 days give 1 y 0 w 1 d, so a year here is 52 weeks. At 59.5 the minute count comes out
  // 1, leaving -0.5 s. Unit 6, a "::" separator and 2147483648 (2^31) each return int 0.
  const ElapsedCase cases[] = {
      {3725, 2, true, true, "", "1 h, 2 min, 5 sec"},
      {3725, 3, true, true, "", "0 d, 1 h, 2 min, 5 sec"},
      {3725, 0, true, true, "", "3725 sec"},
      {3725, 0, false, true, "", "3725 seconds."},
      {3725, 1, false, true, "", "62 minutes."},
      {3725, 2, false, false, "", QVariant(qint64(1))},
      {3725.5, 0, false, false, "", QVariant(3725.5)},
      {3725, 0, true, false, ":", QVariant(3725.0)},
      {3725, 2, true, false, ":", "1:2:5"},
      {364 * day, 5, true, true, "", "0 y, 52 w, 0 d, 0 h, 0 min, 0 sec"},
      {365 * day, 5, true, true, "", "1 y, 0 w, 1 d, 0 h, 0 min, 0 sec"},
      {58.5, 1, true, true, "", "0 min, 58.5 sec"},
      {59.5, 1, true, true, "", "1 min, -0.5 sec"},
      {100, 6, true, true, "", QVariant(0)},
      {100, 1, true, false, "::", QVariant(0)},
      {2147483648.0, 1, true, true, "", QVariant(0)},
  };
  for (const ElapsedCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seconds << " unit " << c.unit);
    const QVariant got = Time::FormatElapsedTime(c.seconds, c.unit, c.breakdown, c.words, c.separator);
    // The type is checked on its own because QVariant can compare numbers of different types as
    // equal, which would hide int, qint64 and double mix-ups.
    EXPECT_EQ(got.typeId(), c.expected.typeId());
    EXPECT_EQ(got, c.expected) << got.toString().toStdString();
  }
}

}  // namespace
