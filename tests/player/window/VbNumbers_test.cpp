// What the settings and the tempo search take for a number.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace player
