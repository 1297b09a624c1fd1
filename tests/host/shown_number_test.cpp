#include <gtest/gtest.h>

#include "plans/shown_number.h"

using namespace qlx::installer;

// "#.0##" keeps one to three decimals, drops the leading zero and rounds to nearest.
TEST(ShownNumber, FormatsWithPattern) {
  const struct { double value; const char* shown; } cases[] = {
      {12, "12.0"},      {0.5, ".5"},       {3.14159, "3.142"}, {0, ".0"},
      {1234567.25, "1234567.25"}, {0.0004, ".0"}, {0.0005001, ".001"}, {2.9999, "3.0"},
      {7.0625, "7.063"},  // a half exactly: away from zero
  };
  for (const auto& c : cases) EXPECT_EQ(FormatShownNumber(c.value), c.shown) << c.value;
}

// Shown texts read back as decimals; junk and the empty text read 0.
TEST(ShownNumber, ReadsBack) {
  EXPECT_DOUBLE_EQ(ReadShownNumber(".5"), 0.5);
  EXPECT_DOUBLE_EQ(ReadShownNumber("12.0"), 12.0);
  EXPECT_DOUBLE_EQ(ReadShownNumber(""), 0.0);
  EXPECT_DOUBLE_EQ(ReadShownNumber("junk"), 0.0);
  EXPECT_DOUBLE_EQ(ReadShownNumber("1234567.25"), 1234567.25);
}
