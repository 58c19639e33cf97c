// What the settings and the tempo search take for a number.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#include "player/window/VbNumbers.h"

namespace player {
namespace {

TEST(VbNumbers, WhatIsNumeric) {
  struct Case {
    const char* text;
    bool numeric;
  };
  const Case cases[] = {
      {"128", true},     {"128.0", true},  {"-3.5", true},  {"+7", true},   {".5", true},    {"5.", true},
      {" 12 ", true},    {"\t3\r\n", true}, {"", false},    {" ", false},   {".", false},    {"-", false},
      {"1.2.3", false},  {"+-1", false},   {"1e5", false},  {"12a", false}, {"1 2", false},  {"1,5", false},
      {"\u0663", false},  // a digit of another script
  };
  for (const Case& c : cases) EXPECT_EQ(IsNumeric(QString::fromUtf8(c.text)), c.numeric) << c.text;
  EXPECT_EQ(NumericValue(QStringLiteral(" 120.5 ")), 120.5);
}

// Short decimals are read by a quick path; every text must still read to
// the very double the full conversion gives, sign of zero included.
TEST(VbNumbers, ValuesAreTheFullConversionsToTheLastBit) {
  const char* const texts[] = {"0",    "-0",   "5.",   ".5",    "+.5",  "-.5",   "007.10",  "0.1",
                               "0.3",  "128",  "127.5", "-3.25", " 9 ", "999999999999999", "1234567890.12345",
                               "0.000000000000001", "1234567890123456", "127.49999999999999999",
                               "9007199254740993", "1.7976931348623157"};
  for (const char* text : texts) {
    const QString number = QString::fromLatin1(text);
    const double expected = QStringView(number).trimmed().toDouble();
    EXPECT_EQ(std::bit_cast<std::uint64_t>(NumericValue(number)), std::bit_cast<std::uint64_t>(expected)) << text;
  }
  std::mt19937_64 random(42);
  for (int n = 0; n < 20000; ++n) {
    const int digits = 1 + static_cast<int>(random() % 17), point = static_cast<int>(random() % (digits + 1));
    QString number = random() % 2 ? QStringLiteral("-") : QString();
    for (int d = 0; d < digits; ++d) {
      if (d == point) number += u'.';
      number += QChar(u'0' + static_cast<char16_t>(random() % 10));
    }
    EXPECT_EQ(std::bit_cast<std::uint64_t>(NumericValue(number)),
              std::bit_cast<std::uint64_t>(QStringView(number).toDouble()))
        << number.toStdString();
  }
}

}  // namespace
}  // namespace player
